// Which map a tournament plays on, and the finish line the map manager gives it.

#include "tournament/MapManager.h"

#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "content/maps/MapData.h"
#include "core/ReferencePoints.h"
#include "platform/physics/Colliders.h"
#include "tournament/Finish.h"
#include "tournament/MinigameManager.h"

namespace {

using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;

// The template adds nothing to its object, so a map can be put in place without real content.
// Tests tell the maps apart by name.
content::Map NamedMap(const std::string& name) {
  content::Map map;
  map.name = map.nameInAnalytics = name;
  map.objectTemplate = [](bp::GameObject&) {};
  return map;
}

class MapManagerTest : public bp::test::RoundFixture {
 protected:
  // Builds a manager with `count` shooting maps, "map0" upwards, and a map of its own for golf
  // alone. Other minigames therefore have none.
  MapManager& Maps(int count) {
    MapManager* manager = nullptr;
    Build([&] {
      manager = &Create("Maps").AddComponent<MapManager>();
      for (int i = 0; i < count; ++i) manager->maps.push_back(NamedMap("map" + std::to_string(i)));
      manager->ownMaps[content::MapKind::Golf] = NamedMap("golf");
    });
    return *manager;
  }
  // Fills the whole cycle with one kind, so the result does not hang on the number of games won.
  void Level(MinigameType kind) {
    Build([&] {
      Create("Minigames").AddComponent<MinigameManager>().minigamesOfLevels =
          std::vector<MinigameType>(9, kind);
    });
  }
};

// 13 tournaments finished over 6 maps leave a remainder of 1, hence "map1".
TEST_F(MapManagerTest, ShootingLevelsRotateByTournamentsFinished) {
  MapManager& maps = Maps(6);
  GameDataX::Statistics::SetGamesFinished(13);
  maps.RefreshMap(nullptr);
  ASSERT_NE(maps.CurrentMap(), nullptr);
  EXPECT_EQ(maps.CurrentMap()->name, "map1");
}

// Rotation would give "map1" for the same 13 tournaments, so "golf" shows that the level's kind
// goes first.
TEST_F(MapManagerTest, AGolfLevelPlaysOnTheGolfMap) {
  Level(MinigameType::Golf);
  MapManager& maps = Maps(6);
  GameDataX::Statistics::SetGamesFinished(13);
  maps.RefreshMap(nullptr);
  EXPECT_EQ(maps.CurrentMap()->name, "golf");
}

// The fallback is the first map, not the rotation, which would have picked "map1" here.
TEST_F(MapManagerTest, AMinigameWithoutItsOwnMapPlaysOnTheFirstMapAndWarns) {
  Level(MinigameType::PilatesKicking);
  MapManager& maps = Maps(6);
  GameDataX::Statistics::SetGamesFinished(13);
  maps.RefreshMap(nullptr);
  ASSERT_NE(maps.CurrentMap(), nullptr);
  EXPECT_EQ(maps.CurrentMap()->name, "map0");
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, "no map of its own for PilatesKicking"), 1);
}

TEST_F(MapManagerTest, ARefreshReplacesTheMapAndRaisesTheCallback) {
  MapManager& maps = Maps(2);
  bp::Event<> loaded;
  int raised = 0;
  loaded.AddListener([&] { ++raised; });
  maps.RefreshMap(&loaded);
  // Kept only to compare addresses. The object must not be used after the second refresh, which
  // replaces it.
  bp::GameObject* first = maps.MapInstance();
  maps.RefreshMap(&loaded);
  // The children are counted after a step, when the replaced map has to be gone and one child is
  // left.
  Step();
  EXPECT_EQ(raised, 2);
  EXPECT_NE(maps.MapInstance(), first);
  EXPECT_EQ(bp::FindAll<MapManager>().size(), 1u);
  EXPECT_EQ(maps.GetTransform().Children().size(), 1u);
}

// Uses the shipped maps, since the empty template of NamedMap builds no course. The finish line
// must stand at the map's length along z, and its box must be a trigger, because Finish acts on
// OnTriggerEnter.
TEST_F(MapManagerTest, ACourseGetsATriggerSpanningItsFinishLine) {
  MapManager* maps = nullptr;
  Build([&] {
    maps = &Create("Maps").AddComponent<MapManager>();
    maps->maps = content::LoadMaps().maps;
  });
  maps->RefreshMap(nullptr);
  ASSERT_NE(ReferencePoints::finishLine.Get(), nullptr);
  EXPECT_NEAR(ReferencePoints::finishLine->GetTransform().Position().z,
              maps->CurrentMap()->mapLength, 0.01f);
  auto* finish = bp::FindFirst<Finish>();
  ASSERT_NE(finish, nullptr);
  auto* volume = finish->GetComponent<bp::BoxCollider>();
  ASSERT_NE(volume, nullptr);
  EXPECT_TRUE(volume->IsTrigger());
}

}  // namespace
