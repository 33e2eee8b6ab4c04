/*
 * Drives a SceneLoader through engine frames and checks how often, in what order and after what
 * wait the Main scene is built. The fixture registers a builder for Main that counts its runs;
 * Loader() then creates the component and steps one frame, which completes the start-up load. A
 * test goes on to call ReloadScene and steps frames until the reload is over or has to be still
 * waiting. Main has to be registered before the loader is created, except where a failing load is
 * the point. The curtain cases swap the counter for one list that the curtain, the builder and the
 * old round's destruction write to, so a single comparison covers the whole order.
 */
#include "core/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

namespace {

using Core::SceneManagement::SceneLoader;
using Core::SceneManagement::Scenes;

class SceneLoaderTest : public bp::test::EngineFixture {
 protected:
  // Passing false leaves Main without a builder, so a derived fixture can register its own or let
  // the load fail. The default argument keeps the class default-constructible, which TEST_F needs.
  explicit SceneLoaderTest(bool withMain = true) {
    if (withMain) RegisterMain();
  }

  // Separate from the constructor so that a test can also make Main loadable halfway through.
  void RegisterMain() {
    engine.Scenes().RegisterBuilder("Main", [this](bp::Scene& main) {
      ++builds;
      main.CreateObject("Round");
    });
  }

  // Hooks are assigned before EndBuild and the frame step, so they are in place when the start-up
  // load runs. The returned loader has already finished that load, or failed it.
  SceneLoader& Loader(Core::SceneManagement::ReloadHooks hooks = {}) {
    engine.Components().BeginBuild();
    auto& loader = Create("Loader").AddComponent<SceneLoader>();
    loader.hooks = std::move(hooks);
    engine.Components().EndBuild();
    Step();
    return loader;
  }

  // Enough frames for a reload with no delay to finish its 100 ms checks.
  void Settle() { Step(30); }

  // Runs of the Main builder, start-up included: after a normal start it is 1, and one reload
  // makes it 2.
  int builds = 0;
};

TEST_F(SceneLoaderTest, StartUpAddsMainOnTopOfBoot) {
  auto& loader = Loader();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(loader.CurrentScene(), Scenes::Main);
  EXPECT_NE(engine.Scenes().GetSceneByName("Main"), nullptr);
  EXPECT_EQ(&engine.Scenes().ActiveScene(), scene) << "Boot stays active for the map";
  EXPECT_TRUE(loader.activeLoadOperations.empty());
  EXPECT_TRUE(log->Contains("[SceneLoader] Load Complete."));
}

TEST_F(SceneLoaderTest, TwoReloadRequestsInOneFrameReloadOnce) {
  auto& loader = Loader();
  // No frame passes between the two calls, so the second arrives while the first is pending. Two
  // separate reloads would bring builds to 3.
  loader.ReloadScene(0.0f, false);
  loader.ReloadScene(0.0f, false);
  EXPECT_TRUE(loader.IsTransitioning());
  Settle();
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(loader.IsTransitioning());
  // A fourth scene here would mean that the old Main was not unloaded.
  ASSERT_EQ(engine.Scenes().LoadedScenes().size(), 3u) << "Boot, one Main, persistent";
  EXPECT_TRUE(log->Contains("Reload Scene with No ads/New Scene Started"));

  // The check against doubled requests has to let go once a reload ends; otherwise builds would
  // stay at 2.
  loader.ReloadScene(0.0f, false);
  Settle();
  EXPECT_EQ(builds, 3) << "a reload after the last one finished runs";
}

TEST_F(SceneLoaderTest, ReloadWaitsItsDelayInRealTimeAndRestoresTheTimeScale) {
  auto& loader = Loader();
  // A slowed game tells the two clocks apart. The 240 frames below last 4 s in real time but only
  // about 1.3 s at scale 0.33, so a 3 s delay counted in game time would not be over by the end.
  bp::Time::SetScale(0.33f);
  loader.ReloadScene(3.0f, false);
  Step(60 * 2);
  EXPECT_EQ(builds, 1);
  Step(60 * 2);
  EXPECT_EQ(builds, 2);
  EXPECT_FLOAT_EQ(bp::Time::Scale(), 1.0f);
  EXPECT_FLOAT_EQ(bp::Time::FixedStep(), 0.02f);
}

TEST_F(SceneLoaderTest, FirstDeathReloadsWithoutAnInterstitialAndClaimsIt) {
  bool firstDie = true;
  int requests = 0;
  auto& loader = Loader({.isFirstDie = [&] { return firstDie; },
                         .claimFirstDie = [&] { firstDie = false; },
                         .isAdsDisabled = {},
                         .requestInterstitial =
                             [&](const std::string&, auto ended) {
                               ++requests;
                               ended();
                             }});
  loader.ReloadScene(0.0f, true);
  Settle();
  EXPECT_EQ(requests, 0);
  EXPECT_FALSE(firstDie);
  EXPECT_TRUE(log->Contains("Reload Scene with No ads/On first death"));

  loader.ReloadScene(0.0f, true);
  Settle();
  EXPECT_EQ(requests, 1) << "the next loss may show one";
}

TEST_F(SceneLoaderTest, TheNextRoundLoadsOnlyOnceTheInterstitialStreamEnds) {
  std::function<void()> endStream;
  std::string placement;
  auto& loader = Loader({.isFirstDie = {},
                         .claimFirstDie = {},
                         .isAdsDisabled = {},
                         .requestInterstitial = [&](const std::string& where, auto ended) {
                           placement = where;
                           // Kept instead of called, so the test decides when the stream ends and
                           // can look at the state before it.
                           endStream = ended;
                         }});
  loader.ReloadScene(0.0f, true);
  Settle();
  EXPECT_EQ(placement, "GameEnd");
  EXPECT_EQ(builds, 1) << "no round under the advertisement";
  EXPECT_FALSE(log->Contains("Reload Scene With Ads/Finished"));
  // Calling an empty std::function throws, so the test stops here if no request was made.
  ASSERT_TRUE(endStream);
  endStream();
  Settle();
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(log->Contains("Reload Scene With Ads/Finished"));
}

TEST_F(SceneLoaderTest, AnUnregisteredSceneIsReportedAndTheCurrentOneStays) {
  auto& loader = Loader();
  // The fixture registers a builder for Main only, so Menu cannot be loaded.
  loader.LoadScene(Scenes::Menu);
  EXPECT_TRUE(log->Contains("[SceneLoader] Unable to Load."));
  EXPECT_EQ(loader.CurrentScene(), Scenes::Main);
}

// No Main to load until the test registers it.
class SceneLoaderWithoutMainTest : public SceneLoaderTest {
 protected:
  SceneLoaderWithoutMainTest() : SceneLoaderTest(false) {}
};

TEST_F(SceneLoaderWithoutMainTest, AReloadThatCannotLoadMainDoesNotBlockTheNextOne) {
  auto& loader = Loader();
  loader.ReloadScene(0.0f, false);
  Settle();
  EXPECT_EQ(log->Count(bp::LogLevel::Error, "[SceneLoader] Unable to Load."), 2)
      << "at start-up and at the reload";
  // The failing path has to end the transition too, or the reload below would be ignored as a
  // doubled request.
  EXPECT_FALSE(loader.IsTransitioning());
  EXPECT_EQ(builds, 0);

  // The loader that failed twice is used again, so a builder registered late has to be found at
  // the time of the load.
  RegisterMain();
  loader.ReloadScene(0.0f, false);
  Settle();
  EXPECT_EQ(builds, 1) << "the next reload runs";
  EXPECT_FALSE(loader.IsTransitioning());
}

// Answers an open after a fixed time, as a drawn curtain does, and writes down every step.
class RecordingCurtain final : public Core::SceneManagement::LoadingCurtain {
 public:
  static constexpr float kSeconds = 0.3f;
  // Writes "covered" before calling onComplete, so whatever the loader does in that callback lands
  // after it in the list.
  void OpenTransition(std::function<void()> onComplete) override {
    steps->push_back("open");
    Invoke(
        [this, onComplete] {
          steps->push_back("covered");
          if (onComplete) onComplete();
        },
        kSeconds, true);
  }
  // Completes at once: the cases compare only when closing starts, not how long it takes.
  void CloseTransition(std::function<void()> onComplete) override {
    steps->push_back("close");
    if (onComplete) onComplete();
  }
  // Has to match the delay used in OpenTransition, or the curtain would report a cover time that
  // it does not keep.
  float OpeningSeconds() const override { return kSeconds; }
  // Set by the test while building the scene, because the methods use it without a null check.
  std::vector<std::string>* steps = nullptr;
};

// Sits on an object of the round, so its destruction marks the point in the list where the old
// Main goes.
class RoundMarker final : public bp::Component {
 public:
  void OnDestroy() override { steps->push_back("unload"); }
  std::vector<std::string>* steps = nullptr;
};

// One setting of the loader's two flags with the steps expected at start-up and at a reload. The
// name becomes part of the test's name, where GoogleTest allows no spaces or punctuation.
struct CurtainCase {
  const char* name;
  bool useTransition;
  bool noTransitionOnFirst;
  std::vector<std::string> startUp;
  std::vector<std::string> reload;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CurtainCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const CurtainCase& test, std::ostream* out) {
  *out << test.name;
}

class SceneLoaderCurtainTest : public SceneLoaderTest,
                               public ::testing::WithParamInterface<CurtainCase> {
 protected:
  // Skips the counting builder and registers one that writes to the list, so builds stays 0 in
  // these cases.
  SceneLoaderCurtainTest() : SceneLoaderTest(false) {
    engine.Scenes().RegisterBuilder("Main", [this](bp::Scene& main) {
      steps.push_back("build");
      main.CreateObject("Round").AddComponent<RoundMarker>().steps = &steps;
    });
  }
  std::vector<std::string> steps;
};

TEST_P(SceneLoaderCurtainTest, LoadsHappenBehindTheCurtain) {
  const CurtainCase& test = GetParam();
  engine.Components().BeginBuild();
  // Nothing here hands the curtain to the loader; being in the scene is enough.
  Create("LoadingScreen").AddComponent<RecordingCurtain>().steps = &steps;
  auto& loader = Create("Loader").AddComponent<SceneLoader>();
  loader.useTransition = test.useTransition;
  loader.noTranisitionOnFirst = test.noTransitionOnFirst;
  engine.Components().EndBuild();
  // 60 frames are one second, well past the 0.3 s the curtain takes to cover.
  Step(60);
  EXPECT_EQ(steps, test.startUp) << "at start-up";
  steps.clear();
  loader.ReloadScene(0.0f, false);
  Step(60);
  EXPECT_EQ(steps, test.reload) << "at a reload";
}

// Start-up has no "unload" because there is no earlier round. In the last case noTransitionOnFirst
// makes no difference, as useTransition already turns the curtain off for both loads.
INSTANTIATE_TEST_SUITE_P(
    Flags, SceneLoaderCurtainTest,
    ::testing::Values(CurtainCase{"StartUpUncovered",
                                  true,
                                  true,
                                  {"build"},
                                  {"open", "covered", "unload", "build", "close"}},
                      CurtainCase{"StartUpCoveredToo",
                                  true,
                                  false,
                                  {"open", "covered", "build", "close"},
                                  {"open", "covered", "unload", "build", "close"}},
                      CurtainCase{"NoTransitions", false, true, {"build"}, {"unload", "build"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoaderTest, TheOldRoundGoesOnlyOnceTheCurtainHasCoveredItAWhile) {
  std::vector<std::string> steps;
  engine.Components().BeginBuild();
  // The list is not compared in this test, but the curtain writes through the pointer and needs
  // one.
  Create("LoadingScreen").AddComponent<RecordingCurtain>().steps = &steps;
  auto& loader = Create("Loader").AddComponent<SceneLoader>();
  engine.Components().EndBuild();
  Step();
  loader.ReloadScene(0.0f, false);
  // The cover takes 0.3 s, or 18 frames at 60 a second, and the margin comes on top. Stopping two
  // frames short of the sum leaves room for rounding; the 30 frames after it carry the reload past
  // the limit.
  Step(static_cast<int>((RecordingCurtain::kSeconds + SceneLoader::kCoveredMargin) * 60.0) - 2);
  EXPECT_EQ(builds, 1) << "the margin after the cover is kept";
  Step(30);
  EXPECT_EQ(builds, 2);
}

}  // namespace
