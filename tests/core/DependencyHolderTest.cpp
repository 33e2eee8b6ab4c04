/*
 * Checks a holder that caches services for quick access and refreshes them when a round scene is
 * created. One service is tracked through its singleton instance, the other as the first match in
 * the scenes. Loading Main creates both and then a RoundStarter, which triggers the refresh; the
 * tests read the holder after a load, a reload or a destruction.
 */
#include <gtest/gtest.h>

#include "core/DependencyHolder.h"
#include "support/EngineFixture.h"

namespace {

// A round service published as a singleton, and one found by searching the scenes.
class Scoreboard final : public Core::Utils::tamsel::ComponentSingleton<Scoreboard> {};
class Runner final : public bp::Component {};

// Refreshes the holder when the round scene is created, as the game manager does.
class RoundStarter final : public bp::Component {
 public:
  void OnCreate() override { DependencyHolder::Instance()->RefreshDependencies(); }
};

class DependencyHolderTest : public bp::test::EngineFixture {
 protected:
  DependencyHolderTest() {
    holder = &Create("Holder").AddComponent<DependencyHolder>();
    holder->TrackSingletonInstance<Scoreboard>();
    holder->TrackFirstInScenes<Runner>();
    holder->OnRefresh.AddListener([this] { ++refreshes; });
    // The inactive runner is created before the active one, so a search that accepted inactive
    // objects would return the wrong one. The game manager comes last, after the services its
    // refresh looks for.
    engine.Scenes().RegisterBuilder("Main", [](bp::Scene& round) {
      round.CreateObject("Scoreboard").AddComponent<Scoreboard>();
      bp::GameObject& idle = round.CreateObject("Idle runner");
      idle.AddComponent<Runner>();
      idle.SetActive(false);
      round.CreateObject("Runner").AddComponent<Runner>();
      round.CreateObject("Game manager").AddComponent<RoundStarter>();
    });
  }

  void LoadRound() {
    engine.Scenes().LoadSceneAsync("Main");
    Step();
  }
  // No frame runs between the unload and the load, so one Step has to carry out both.
  void ReloadRound() {
    engine.Scenes().UnloadSceneAsync("Main");
    LoadRound();
  }

  DependencyHolder* holder;
  int refreshes = 0;
};

TEST_F(DependencyHolderTest, MissingServicesReadAsNull) {
  holder->RefreshDependencies();
  EXPECT_EQ(holder->Get<Scoreboard>(), nullptr);
  EXPECT_EQ(holder->Get<Runner>(), nullptr);
  // Listeners are told of a refresh even when it finds nothing.
  EXPECT_EQ(refreshes, 1);
}

TEST_F(DependencyHolderTest, RefreshFindsTheRoundServices) {
  LoadRound();
  EXPECT_EQ(holder->Get<Scoreboard>(), Scoreboard::Instance());
  ASSERT_NE(holder->Get<Runner>(), nullptr);
  EXPECT_EQ(holder->Get<Runner>()->Owner().Name(), "Runner");
}

TEST_F(DependencyHolderTest, AfterAReloadItHoldsTheNewRoundsServices) {
  LoadRound();
  // A Ref turns false once its target is destroyed, where a plain pointer would dangle after the
  // reload.
  const bp::Ref<Runner> firstRunner(holder->Get<Runner>());
  // The first load has already caused a refresh, so the count starts again for the reload.
  refreshes = 0;

  ReloadRound();

  EXPECT_FALSE(firstRunner);
  ASSERT_NE(holder->Get<Runner>(), nullptr);
  // Both rounds' scenes are called Main, so the scene object itself is compared and not its name.
  EXPECT_EQ(&holder->Get<Runner>()->Owner().GetScene(), engine.Scenes().GetSceneByName("Main"));
  EXPECT_EQ(holder->Get<Scoreboard>(), Scoreboard::Instance());
  EXPECT_EQ(refreshes, 1);
}

TEST_F(DependencyHolderTest, AServiceDestroyedSinceTheRefreshReadsAsNull) {
  LoadRound();
  bp::Destroy(holder->Get<Runner>()->Owner());
  Step();
  // Nothing has refreshed the holder since, so Get itself must notice that the runner is gone.
  EXPECT_EQ(holder->Get<Runner>(), nullptr);
}

}  // namespace
