/*
 * Checks two kinds of singleton, one a component on a game object and one a preloaded asset, along
 * with the persistent objects that pass engine callbacks on to them. An asset singleton comes into
 * being on the first Instance() call, or is found if an asset of its type was loaded and
 * registered before. Its frame and quit hooks and its routines run through the updater, which
 * outlives the scene, so several tests unload "Test" and then go on stepping. Loaded assets are
 * reached through static calls, and the fixture unloads them after each test.
 */
#include <gtest/gtest.h>

#include "core/ComponentSingleton.h"
#include "core/Singleton.h"
#include "core/SingletonUpdater.h"
#include "support/EngineFixture.h"

namespace {

using namespace Orbelin::Common::Singleton;

class Jukebox final : public Core::Utils::tamsel::ComponentSingleton<Jukebox> {};

class ScoreBook final : public Singleton<ScoreBook> {
 public:
  int frames = 0;
  int quits = 0;
  void OnFrame() override { ++frames; }
  void OnQuit() override { ++quits; }
};

// Overrides the enable hook without the base, so it never registers.
class Unregistered final : public Singleton<Unregistered> {
 public:
  void OnEnable() override {}
};

class SingletonTest : public bp::test::EngineFixture {
 protected:
  // Unloads the assets while the engine is still up, and so that the next test's Instance() does
  // not find a ScoreBook from this one.
  void TearDown() override {
    PreloadedAsset::UnloadAll();
    EngineFixture::TearDown();
  }
};

TEST_F(SingletonTest, SecondComponentSingletonIsRefusedAndItsObjectDestroyed) {
  Jukebox& first = Create("First").AddComponent<Jukebox>();
  bp::GameObject& second = Create("Second");
  second.AddComponent<Jukebox>();
  // Taken before the Step because the plain reference dangles once the object is destroyed,
  // whereas the Ref then tests false.
  const bp::Ref<bp::GameObject> secondRef(&second);
  Step();

  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Jukebox::Instance(), &first);
  EXPECT_EQ(log->Count(bp::LogLevel::Error,
                       "[(anonymous namespace)::Jukebox] Second instance of a singleton class "
                       "can't be instantiated."),
            1);
}

TEST_F(SingletonTest, InstanceClearsWhenTheRegisteredComponentIsDestroyed) {
  bp::GameObject& object = Create();
  object.AddComponent<Jukebox>();
  bp::Destroy(object);
  Step();
  EXPECT_EQ(Jukebox::Instance(), nullptr);
}

TEST_F(SingletonTest, InstanceCreatesAFreshAssetNamedAfterTheTypeOnce) {
  ScoreBook& book = ScoreBook::Instance();
  EXPECT_EQ(&ScoreBook::Instance(), &book);
  EXPECT_EQ(book.Name(), "ScoreBook");
  EXPECT_EQ(log->Count("Singleton:ScoreBook initialized."), 1);
}

TEST_F(SingletonTest, InstanceUsesTheLoadedAssetOfItsExactType) {
  ScoreBook& loaded = PreloadedAsset::Load(std::make_unique<ScoreBook>());
  Unregistered& unregistered = PreloadedAsset::Load(std::make_unique<Unregistered>());

  EXPECT_EQ(&ScoreBook::Instance(), &loaded);
  // Its empty OnEnable keeps the loaded asset unregistered, so Instance() misses it and hands out
  // another object.
  EXPECT_NE(&Unregistered::Instance(), &unregistered);
}

TEST_F(SingletonTest, InitializeSingletonsCreatesEveryRegisteredInstance) {
  PreloadedAsset::Load(std::make_unique<ScoreBook>());
  BaseSingleton::InitializeSingletons();
  EXPECT_EQ(log->Count("Singleton:ScoreBook initialized."), 1);
}

TEST_F(SingletonTest, HooksFollowThePersistentUpdaterAcrossSceneLoads) {
  ScoreBook& book = ScoreBook::Instance();
  SingletonUpdater& updater = SingletonUpdater::Updater();
  EXPECT_EQ(updater.Owner().Name(), "Singleton Updater");
  EXPECT_TRUE(engine.Scenes().IsPersistent(updater.Owner()));

  // The updater sits among the persistent objects, so unloading the test's scene must not cost it
  // a frame: three steps, three OnFrame calls.
  engine.Scenes().UnloadSceneAsync("Test");
  Step(3);
  engine.SendQuit();

  EXPECT_EQ(&SingletonUpdater::Updater(), &updater);
  EXPECT_EQ(book.frames, 3);
  EXPECT_EQ(book.quits, 1);
}

TEST_F(SingletonTest, EachInitializeAddsAnotherHandler) {
  ScoreBook& book = ScoreBook::Instance();
  book.Initialize();
  // Instance() has already added one handler and Initialize() adds a second, so a single frame
  // calls OnFrame twice.
  Step();
  EXPECT_EQ(book.frames, 2);
}

// Never finishes by itself, and holds a reference to the caller's counter, so it has to be stopped
// before that counter goes. Waiting before the increment means that starting the routine counts
// nothing.
bp::Routine CountFrames(int& frames) {
  while (true) {
    co_await bp::NextFrame();
    ++frames;
  }
}

TEST_F(SingletonTest, RoutinesRunOnTheUpdaterUntilStopped) {
  ScoreBook& book = ScoreBook::Instance();
  int frames = 0;
  bp::RoutineHandle handle = book.StartRoutine(CountFrames(frames));
  engine.Scenes().UnloadSceneAsync("Test");
  Step(2);
  book.StopRoutine(handle);
  // Two more frames after the stop would bring the count to 4 if the routine were still running.
  Step(2);
  EXPECT_EQ(frames, 2);
}

TEST_F(SingletonTest, ExecutorStaysPersistentWhenAskedToUndoIt) {
  auto& executor = ExecutorBehavior::Create<ExecutorBehavior>("Executor", true);
  executor.SetDontDestroyOnLoad(false);

  EXPECT_TRUE(engine.Scenes().IsPersistent(executor.Owner()));
  // The flag and the object's place differ from here on: the flag reads false although the object
  // remains persistent.
  EXPECT_FALSE(executor.DontDestroyOnLoad());
  EXPECT_TRUE(log->Contains("Object already set to not destroy on load. This cannot be undone"));
}

TEST_F(SingletonTest, ExecutorRaisesTheEventOfEachEngineCallback) {
  auto& executor = ExecutorBehavior::Create<ExecutorBehavior>("Executor", false);
  std::vector<std::string> raised;
  const auto record = [&](bp::Event<>& event, std::string name) {
    event.AddListener([&raised, name] { raised.push_back(name); });
  };
  record(executor.StartEvent, "start");
  record(executor.UpdateEvent, "frame");
  record(executor.LateUpdateEvent, "late");
  record(executor.ApplicationPauseEvent, "pause");
  record(executor.DisableEvent, "disable");
  record(executor.DestroyEvent, "destroy");

  Step();
  engine.SendPause(true);
  bp::Destroy(executor.Owner());
  Step();

  // The first Step gives start, frame, late. Destroy does not take effect at once: the second Step
  // still runs frame and late, and disable and destroy follow at its end.
  EXPECT_EQ(raised, (std::vector<std::string>{"start", "frame", "late", "pause", "frame", "late",
                                              "disable", "destroy"}));
}

}  // namespace
