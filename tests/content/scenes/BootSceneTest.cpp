// What a higher folder adds to Boot (the autoplay bot) takes the bot's old place among
// Boot's objects: the order of creation decides the order of the frame's updates, and a
// seeded game plays the same only with the same order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/scenes/GameScenes.h"
#include "platform/engine/Scene.h"

namespace bp::test {
namespace {

class BootSceneTest : public ScenarioFixture {
 protected:
  // Boot's objects by name, in the order they were made.
  std::vector<std::string> BootObjects() {
    std::vector<std::string> names;
    const Scene* boot = engine.Scenes().GetSceneByName("Boot");
    if (!boot) return names;
    for (const auto& object : boot->Objects()) names.push_back(object->Name());
    return names;
  }
};

TEST_F(BootSceneTest, AddedObjectsComeAfterTheMapsAndJustBeforeTheSceneLoader) {
  content::scenes::GameSceneOptions options;
  options.data = content::scenes::LoadGameData();
  options.addToBoot = [](Scene& boot) { boot.CreateObject("Added"); };
  content::scenes::RegisterGameScenes(engine.Scenes(), std::move(options));
  engine.Scenes().LoadSceneAsync("Boot");
  Step();
  const std::vector<std::string> names = BootObjects();
  const auto at = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  ASSERT_LT(at("Added"), static_cast<long>(names.size()));
  EXPECT_EQ(at("Added"), at("MapManager") + 1);
  EXPECT_EQ(at("SceneLoader"), at("Added") + 1);
}

}  // namespace
}  // namespace bp::test
