// Frame cost of the service screens at the phone's 1080 x 2340, offscreen: a rewarded test
// advertisement counting down over the frame.
// `bench_screens --screenshot=DIR` writes each screen as a PNG into DIR instead (the offer
// panels at 540 x 1170 too).

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <string>

#include "../support/BenchMain.h"
#include "../support/OffscreenRun.h"
#include "characters/MainPlayer.h"
#include "content/screens/AdPanel.h"
#include "content/screens/OfferScreens.h"
#include "content/screens/ScreenBuilder.h"
#include "content/screens/ServiceScreens.h"
#include "content/weapons/WeaponData.h"
#include "gameui/RateUsPopup.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "progress/GameDataX.h"
#include "progress/Weapon.h"
#include "services/GDPRController.h"
#include "tournament/TournamentController.h"

namespace bp::bench {
namespace {

// Width by height in pixels. The small size halves both sides (1080 / 2 = 540, 2340 / 2 = 1170),
// so the aspect ratio stays the same and only the pixel count differs.
constexpr PixelSize kPhone{1080, 2340};
constexpr PixelSize kSmallPhone{540, 1170};
constexpr double kFrame = 1.0 / 60.0;

// An offscreen run with one scene to build screens in. The engine owns the scene, so `scene` is
// usable only after Start returned true and only while the run lives.
struct ScreensRun : OffscreenRun {
  Scene* scene = nullptr;

  bool Start(std::string& error, PixelSize size = kPhone) {
    // Four samples per pixel. On failure the engine was not made and `scene` stays null, so
    // callers must stop there.
    if (!OffscreenRun::Start(size, 4, error)) return false;
    scene = &engine->Scenes().CreateScene("Screens");
    return true;
  }
  // Steps simulated time in whole frames: 0.5 takes about 30 steps, and rounding in the running
  // sum may add one. Zero or less steps nothing.
  void Seconds(double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) engine->Step(kFrame);
  }

  // A rewarded advertisement two seconds into its countdown.
  std::shared_ptr<sdk::LocalAdNetwork> ShowRewarded() {
    // The same settings object makes the network and names the ad unit, so Load and Show below ask
    // for the same rewarded unit.
    const sdk::AdsSettings settings = sdk::AdsSettings::BuiltInTest();
    auto network = std::make_shared<sdk::LocalAdNetwork>(settings);
    content::screens::BuildAdPanel(*scene, network);
    network->Initialize({});
    // Frames are stepped between initialising, loading and showing, because simulated time moves
    // only when the engine steps.
    Seconds(1.0);
    network->Load(sdk::AdFormat::Rewarded, settings.units.rewarded);
    Seconds(1.0);
    network->Show(sdk::AdFormat::Rewarded, settings.units.rewarded, "Revive");
    Seconds(2.0);
    // Handed back so that the caller keeps the network alive while it goes on stepping frames.
    return network;
  }
};

void BM_RewardedAdFrame(benchmark::State& state) {
  ScreensRun run;
  std::string error;
  if (!run.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Built and stepped before the timing loop, so the set-up does not count towards the frame cost.
  // Holding the result keeps the network alive through the loop.
  const auto network = run.ShowRewarded();
  for (auto _ : state) {
    run.engine->Step(kFrame);
    // GL calls may return before the drawing is done. Waiting here puts the GPU's work into the
    // iteration that asked for it.
    glFinish();
  }
  // Both counters describe the last frame drawn, not an average over the iterations.
  state.counters["ui_quads"] = run.service->LastStats().uiQuads;
  state.counters["draw_calls"] = run.service->LastStats().drawCalls;
}
BENCHMARK(BM_RewardedAdFrame)->Unit(benchmark::kMillisecond);

// Each screen in a run of its own, over an empty frame: `build` makes it as a scene load
// would, `show` then brings it up.
template <typename Build, typename Show>
int WriteScreenshot(const std::string& path, Build build, Show show, PixelSize size = kPhone) {
  ScreensRun run;
  std::string error;
  if (!run.Start(error, size)) return StartFailed(error);
  run.engine->Components().BeginBuild();
  // `build` must return a reference to something the scene keeps, because `show` uses it after the
  // build has ended.
  auto& screen = build(*run.scene);
  run.engine->Components().EndBuild();
  show(screen);
  // About 30 frames for the screen to settle before the picture, which is itself one further
  // frame.
  run.Seconds(0.5);
  return run.Screenshot(path, kFrame);
}

// Does not go through WriteScreenshot, since the advertisement comes up through timed steps of the
// network rather than a single `show` call.
int WriteAdScreenshot(const std::string& path) {
  ScreensRun run;
  std::string error;
  if (!run.Start(error)) return StartFailed(error);
  const auto network = run.ShowRewarded();
  return run.Screenshot(path, kFrame);
}

// The offer panels on the round's canvas, each group shown by the UI manager as in play.
UIManager& BuildOfferScreens(Scene& scene) {
  content::screens::ScreenBuilder b(scene);
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ui::Canvas>();
  auto& manager = canvas.AddComponent<UIManager>();
  using Group = UIGroupController::Group;
  // Each group gets a full-size screen object of its own. Exactly one of the four tests below
  // matches per pass, so a group added to this list also needs its builder there.
  for (const Group group :
       {Group::ContinuePanel, Group::SkipLevelPanel, Group::NoAmmo, Group::Bottle}) {
    GameObject& screen = b.Stretched(canvas, ToString(group));
    // Hidden until shown, as the round's screens start.
    auto& hidden = screen.AddComponent<ui::CanvasGroup>();
    hidden.SetAlpha(0.0f);
    // Registers the screen under its group. The map holds a plain pointer to a component that the
    // canvas's child object owns.
    manager.uiGroupController.uiGroups[group] = &hidden;
    if (group == Group::ContinuePanel) content::screens::BuildContinuePanel(b, screen, manager);
    if (group == Group::SkipLevelPanel) content::screens::BuildSkipLevelPanel(b, screen, manager);
    if (group == Group::NoAmmo) content::screens::BuildNoAmmoPopup(b, screen);
    if (group == Group::Bottle) content::screens::BuildBottleOffers(b, screen, {});
  }
  // Comes after all four groups are registered, so the manager starts with none of them active and
  // the caller picks one.
  manager.ActivateGroup(Group::None);
  return manager;
}

// Writes eight pictures, four groups at two sizes, and returns how many failed. The round state
// below is static and shared by all eight runs, so it is set once before them and put back after.
// The settings store must already be set.
int WriteOfferScreenshots(const std::string& folder) {
  // A second round, with a lent weapon to name and a shield already taken.
  TournamentController::Round = 2;
  GameDataX::Statistics::SetRoundsPlayed(5);
  // Static, so that the pointer given to MainPlayer stays valid through every run.
  static const Weapon lent = [] {
    Weapon weapon;
    weapon.name = "Confetti Carbine";
    return weapon;
  }();
  MainPlayer::TemporaryWeapon = &lent;
  MainPlayer::powerUps = {{BasePlayer::State::Running, PowerUp::Effect::Shield}};
  using Group = UIGroupController::Group;
  int failures = 0;
  for (const PixelSize size : {kPhone, kSmallPhone}) {
    // The height picks the suffix: 2340 gives ".png" and 1170 gives "-small.png", which keeps the
    // two sizes from overwriting each other.
    const std::string suffix = size.height == kPhone.height ? ".png" : "-small.png";
    for (const Group group :
         {Group::ContinuePanel, Group::SkipLevelPanel, Group::NoAmmo, Group::Bottle}) {
      failures += WriteScreenshot(
          folder + "/offer-" + ToString(group) + suffix, BuildOfferScreens,
          [group](UIManager& manager) {
            manager.ActivateGroup(group);
            // Zero delay, so the die buttons need not be waited for in the half second before the
            // picture. Both calls are made whichever group is shown.
            manager.ActivateContinuePanelDieButtonAfterSeconds(0.0f);
            manager.ActivateSkipLevelDieButtonAfterSeconds(0.0f);
          },
          size);
    }
  }
  MainPlayer::TemporaryWeapon = nullptr;
  MainPlayer::powerUps.clear();
  TournamentController::ResetStatics();
  return failures;
}

// Runs the screens one after another against one in-memory store, so a setting written for one is
// still there for the next. The failures are summed and reduced to an exit code of 0 or 1.
int WriteScreenshots(const std::string& folder) {
  // A folder that already exists is fine; one that cannot be made throws, which the flag handling
  // in BenchMain.h prints and turns into exit code 1.
  std::filesystem::create_directories(folder);
  const auto device = std::make_shared<sdk::LocalDevice>(false);
  MemorySettingsStore store;
  GameDataX::SetStore(&store);
  int failures = WriteAdScreenshot(folder + "/ad-rewarded.png");
  // The return type is spelled out because a deduced one would drop the reference and return a
  // copy of the panel.
  const auto consent = [&](Scene& scene) -> GDPRController& {
    return content::screens::BuildConsentPanel(scene, nullptr, device);
  };
  failures += WriteScreenshot(folder + "/consent.png", consent,
                              [](GDPRController& panel) { panel.ShowPanel(true); });
  failures += WriteScreenshot(folder + "/consent-choices.png", consent,
                              [](GDPRController& panel) { panel.Show3rdScreen(); });
  // Accepted with analytics off: the reminder, and the banner that stays behind it.
  failures += WriteScreenshot(folder + "/consent-reminder.png", consent, [](GDPRController& panel) {
    panel.Show3rdScreen();
    panel.OnAnalyticsToggled(false);
    panel.OnAcceptClickedWithCheck();
  });
  // The store outlives the reminder's run, so this gives the later screens a known value whatever
  // that run left behind.
  GameDataX::Set(SettingsKeys::GdprAnalytics, true);
  for (const int stars : {0, 1}) {
    // Written before the prompt is built: 0 goes to rating-yes-no.png and 1 to rating-stars.png.
    GameDataX::Set(SettingsKeys::ShowAppRatingPopup, stars);
    failures += WriteScreenshot(
        folder + (stars ? "/rating-stars.png" : "/rating-yes-no.png"),
        [&](Scene& scene) -> RateUsPopup& {
          return content::screens::BuildRatingPrompt(scene, device);
        },
        [](RateUsPopup& prompt) { prompt.EnablePopup(); });
  }
  failures += WriteOfferScreenshots(folder);
  // Detached before `store` goes out of scope, so GameDataX is not left pointing at a dead local.
  GameDataX::SetStore(nullptr);
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace bp::bench

int main(int argc, char** argv) {
  return bp::bench::RunBenchmarksOrScreenshot(argc, argv, bp::bench::WriteScreenshots);
}
