// Every level kind brings the tool its row says it plays with.

#include "content/levels/LevelContent.h"

#include <gtest/gtest.h>

#include <set>

#include "core/LevelKinds.h"
#include "mechanics/Ball.h"
#include "mechanics/GunPickup.h"
#include "mechanics/ThrowableResource.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using MainGame::Management::LevelKindOf;
using MainGame::Management::LevelKinds;
using MainGame::Management::LevelTool;

// The catalogue is loaded anew for each test and must outlive the level contents built from it.
class LevelContentTest : public EngineFixture {
 protected:
  const content::WeaponCatalog weapons =
      content::LoadWeapons(content::DataFile::Load(content::WeaponsFilePath()));
};

// A teed-up level's ball stands on its tee.
bool MakesTheTool(GameObject& tool, MainGame::Management::MinigameType type) {
  // The expected tool comes from the level kind's row, so a changed row changes what is looked for
  // here.
  switch (LevelKindOf(type).tool) {
    case LevelTool::Rifle:
      return tool.GetComponentInChildren<GunPickup>() != nullptr;
    case LevelTool::Egg:
      return tool.GetComponentInChildren<ThrowableResource>() != nullptr;
    case LevelTool::Ball: {
      const auto* ball = tool.GetComponent<Ball>();
      // The two sides must agree: a club level without a stand fails, and so does another ball
      // level that has one.
      return ball && static_cast<bool>(ball->stand) == IsClubLevel(type);
    }
  }
  // Reached only when the row's tool matches none of the cases, which counts as a failure.
  return false;
}

TEST_F(LevelContentTest, EveryKindHasOneToolOfItsRowsKind) {
  // Insertion refuses a type already present, which exposes duplicates. With those ruled out, the
  // final size comparison shows that no kind was left out.
  std::set<MainGame::Management::MinigameType> seen;
  for (const content::levels::LevelContent& level : content::levels::LevelContents(weapons)) {
    EXPECT_TRUE(seen.insert(level.type).second) << ToString(level.type) << " twice";
    ASSERT_TRUE(level.tool) << ToString(level.type);
    GameObject& tool = Instantiate(level.tool);
    EXPECT_TRUE(MakesTheTool(tool, level.type)) << ToString(level.type);
  }
  EXPECT_EQ(seen.size(), LevelKinds().size());
}

}  // namespace
}  // namespace bp::test
