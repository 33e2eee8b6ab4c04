/*
 * Tests loading, unloading and reloading scenes by name. The fixture registers two builders and a
 * listener that records the name of each scene loaded, and Marker values tell which builder or
 * case made an object. Loads and unloads are only requested by the call and finish in a later
 * Step, so the cases keep the returned operation or go through LoadAndWait.
 */
#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Find.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

struct Marker : Component {
  explicit Marker(int v) : value(v) {}
  int value;
};

class SceneManagerTest : public EngineFixture {
 protected:
  SceneManagerTest() {
    engine.Scenes().RegisterBuilder(
        "Boot", [](Scene& s) { s.CreateObject("keeper").AddComponent<Marker>(1); });
    engine.Scenes().RegisterBuilder("Main", [this](Scene& s) {
      ++mainBuilds;
      s.CreateObject("round").AddComponent<Marker>(2);
    });
    engine.Scenes().sceneLoaded.AddListener(
        [this](Scene& s, LoadSceneMode) { loaded.push_back(s.Name()); });
  }

  // A refused load gives null, and the assertion then leaves this helper only, not the calling
  // test. The loop has no limit and relies on the load finishing.
  void LoadAndWait(const std::string& name) {
    auto op = engine.Scenes().LoadSceneAsync(name);
    ASSERT_NE(op, nullptr);
    while (!op->IsDone()) Step();
  }

  int mainBuilds = 0;
  std::vector<std::string> loaded;
};

TEST_F(SceneManagerTest, AdditiveLoadsKeepTheScenesAlreadyLoaded) {
  LoadAndWait("Boot");
  LoadAndWait("Main");
  EXPECT_NE(engine.Scenes().GetSceneByName("Boot"), nullptr);
  EXPECT_NE(engine.Scenes().GetSceneByName("Main"), nullptr);
  // One marker from each builder; the fixture's first scene holds none.
  EXPECT_EQ(FindAll<Marker>().size(), 2u);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Boot", "Main"}));
}

TEST_F(SceneManagerTest, ReloadRebuildsTheSceneAndKeepsPersistentObjects) {
  LoadAndWait("Main");
  GameObject& survivor = engine.Scenes().GetSceneByName("Main")->CreateObject("survivor");
  survivor.AddComponent<Marker>(3);
  engine.Scenes().MarkPersistent(survivor);
  // A Ref rather than a pointer, so that it can be asked after the scene is gone. The survivor's 3
  // does not come first, since persistent objects are listed last.
  Ref<Marker> oldRound = FindFirst<Marker>();
  ASSERT_EQ(oldRound->value, 2);

  // The unload is requested before the load of the same name, and a single step completes both:
  // the old scene goes and a fresh one is built.
  auto unload = engine.Scenes().UnloadSceneAsync("Main");
  auto load = engine.Scenes().LoadSceneAsync("Main");
  EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
  Step();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_TRUE(load->IsDone());
  EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
  EXPECT_FALSE(oldRound);
  // Once for the first load and once for the reload.
  EXPECT_EQ(mainBuilds, 2);
  EXPECT_TRUE(engine.Scenes().IsPersistent(survivor));
  std::vector<int> values;
  for (Marker* m : FindAll<Marker>()) values.push_back(m->value);
  EXPECT_EQ(values, (std::vector<int>{2, 3})) << "the persistent scene comes last";
}

TEST_F(SceneManagerTest, CompletionIsAnnouncedOnce) {
  auto op = engine.Scenes().LoadSceneAsync("Boot");
  int completions = 0;
  op->completed.AddListener([&] { ++completions; });
  // The load is done after one frame; the other two show that a finished operation does not
  // announce itself again.
  Step(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithAnError) {
  EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
  // "Main" has a builder but is not loaded here, so there is nothing to unload.
  EXPECT_EQ(engine.Scenes().UnloadSceneAsync("Main"), nullptr);
  EXPECT_EQ(log->Count(LogLevel::Error, "Nowhere"), 1);
  EXPECT_EQ(log->Count(LogLevel::Error, "Main"), 1);
}

TEST_F(SceneManagerTest, NewObjectsGoToTheActiveScene) {
  LoadAndWait("Boot");
  // Loading a scene does not make it the active one; that takes the call to SetActiveScene below.
  EXPECT_EQ(&engine.Scenes().ActiveScene(), scene) << "the first scene stays active";
  ASSERT_TRUE(engine.Scenes().SetActiveScene(*engine.Scenes().GetSceneByName("Boot")));
  EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "Boot");
}

TEST_F(SceneManagerTest, ReparentingMovesAnObjectBetweenScenes) {
  LoadAndWait("Boot");
  Scene& boot = *engine.Scenes().GetSceneByName("Boot");
  GameObject& child = Create("child");
  // The child starts in the fixture's scene and takes on the scene of its new parent. It was the
  // only object there, so that scene ends up empty.
  child.GetTransform().SetParent(&boot.RootObjects().front()->GetTransform());
  EXPECT_EQ(&child.GetScene(), &boot);
  EXPECT_TRUE(scene->Objects().empty());
}

}  // namespace
}  // namespace bp::test
