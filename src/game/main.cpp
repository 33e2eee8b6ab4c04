// Bottle Party: parses the command line and runs the game.

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include "balance/BalanceRun.h"
#endif

#include "autoplay/BotForBoot.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/GameStrings.h"
#include "core/DataFile.h"
#include "game/CommandLine.h"
#include "game/PlatformServices.h"
#include "game/ReplayRun.h"
#include "game/RunSummary.h"
#include "platform/app/Application.h"
#include "platform/app/StartupTimes.h"
#include "platform/app/Window.h"
#include "platform/audio/SoundEffects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdsSettings.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/store/OpenSettingsStore.h"
#include "progress/GameDataX.h"
#include "services/EventsAndAnalytics.h"

namespace {

// Without a window the game plays itself for a bounded session: two minutes of game time.
constexpr int kHeadlessFrames = 7200;
constexpr double kHeadlessFrameTime = 1.0 / 60.0;

#ifdef __EMSCRIPTEN__
// The page has no threads: the synth runs when its sounds are first asked for.
constexpr auto kSynthLaunch = std::launch::deferred;
#else
constexpr auto kSynthLaunch = std::launch::async;
#endif

// The data folder holds the saved game, the log and the analytics files; without one the
// game still runs, on an in-memory store. The folder is made once, so a problem with it is
// said once; hasFolder tells whether it is there.
std::unique_ptr<bp::SettingsStore> OpenSavedGame(const bp::DataFolder& folder, bool& hasFolder) {
  hasFolder = folder.Create();
  if (hasFolder) {
    bp::Log::AddSink(
        std::make_shared<bp::FileLogSink>((folder.Path() / "bottle-party.log").string()));
  }
  bp::Log::Info("{} starting; saved game in {}, game data from {}", game::VersionText(),
                folder.Path().string(), content::AssetsFolder().string());
  return hasFolder ? bp::OpenSettingsStore(folder) : bp::MemoryFallbackStore();
}

// The ads config named on the command line, else the data folder's; without either, the
// built-in test settings. A config that cannot be used turns advertisements off.
std::optional<bp::sdk::AdsSettings> AdsSettingsFor(const game::GameOptions& options,
                                                   const std::filesystem::path& folder) {
  std::filesystem::path path = options.adsConfig;
  if (path.empty() && !folder.empty()) path = folder / "ads_config.json";
  std::error_code missing;
  if (options.adsConfig.empty() && (path.empty() || !std::filesystem::exists(path, missing))) {
    return bp::sdk::AdsSettings::BuiltInTest();
  }
  return bp::sdk::LoadAdsSettings(path);
}

// The outside services of this build, all local. Without usable ads settings there are no
// advertisements; the rest runs on.
void AddOutsideServices(content::scenes::GameSceneOptions& scenes, const game::GameOptions& options,
                        const std::filesystem::path& folder, bp::SettingsStore& store,
                        bool windowed) {
  scenes.device = std::make_shared<bp::sdk::LocalDevice>(windowed);
  scenes.crossPromotion = std::make_shared<bp::sdk::LocalCrossPromotion>();
  auto settings = AdsSettingsFor(options, folder);
  const std::filesystem::path attributionFile =
      folder.empty() ? std::filesystem::path() : folder / "attribution.jsonl";
  bp::sdk::AttributionRecord install;
  install.network = settings ? settings->attributionNetwork : "Organic";
  scenes.attribution = std::make_shared<bp::sdk::LocalAttribution>(attributionFile, install);
  if (!settings) return;
  if (!options.remoteConfig.empty()) settings->variablesSource = options.remoteConfig;
  scenes.adNetwork = std::make_shared<bp::sdk::LocalAdNetwork>(*settings, &store);
  scenes.adsSettings = *settings;
}

// The scenes' data and wiring; a bad data file throws content::DataError.
content::scenes::GameSceneOptions SceneOptions(const game::GameOptions& options,
                                               const bp::DataFolder& folder, bool hasFolder,
                                               bp::SettingsStore& store, bool headless,
                                               std::future<bp::SoundBank> sounds) {
  content::scenes::GameSceneOptions scenes;
  scenes.data = content::scenes::LoadGameData();
  bp::startup::Mark("game data");
  const auto consent = [] { return EventsAndAnalytics::consentToAnalytics; };
  if (hasFolder) {
    scenes.analytics = std::make_shared<bp::sdk::LocalAnalyticsService>(
        folder.Path() / "analytics.jsonl", consent);
    scenes.social =
        std::make_shared<bp::sdk::LocalSocialSdk>(folder.Path() / "social.jsonl", consent);
  }
  scenes.sounds = std::make_shared<const bp::SoundBank>(sounds.get());
  bp::startup::Mark("sounds");
  AddOutsideServices(scenes, options, hasFolder ? folder.Path() : std::filesystem::path(), store,
                     !headless);
  content::scenes::StartLocalization(options.language, scenes.device->GetSystemLanguage());
  return scenes;
}

int Run(const game::GameOptions& options, int& framesRun) {
  const bp::DataFolder folder = bp::DataFolder::Resolve(options.dataDir);
  bool hasFolder = false;
  const std::unique_ptr<bp::SettingsStore> store = OpenSavedGame(folder, hasFolder);
  bp::startup::Mark("saved game");
  GameDataX::SetStore(store.get());
  bp::AppOptions app;
  app.headless = options.headless;
  app.fullscreen = options.fullscreen;
  app.windowWidth = options.windowWidth;
  app.windowHeight = options.windowHeight;
  app.sceneScaling = options.sceneScaling;
  app.frames = options.frames;
  app.screenshotPath = options.screenshotPath;
  app.screenshotEvery = options.screenshotEvery;
  app.frameTime = kHeadlessFrameTime;
  app.seed = options.seed;
  if (hasFolder) app.shaderCache = folder.Path() / "shaders";
  const bool headless = options.headless || !bp::HasDisplay();
  // A count of tournaments ends the run by itself.
  if (headless && app.frames == 0 && options.tournaments == 0) app.frames = kHeadlessFrames;
  // The synth needs nothing of the engine: it runs while the window and its context open.
  auto sounds = std::async(kSynthLaunch, bp::SynthesizeSoundBank);
  bp::Application application(app);
  if (!application.CanRun()) return 1;
  const game::PlatformServices services(application);
  bp::startup::Mark("audio, input and UI services");
  auto scenes = SceneOptions(options, folder, hasFolder, *store, headless, std::move(sounds));
  if (headless || options.autoplay) {
    scenes.addToBoot =
        autoplay::BotForBoot({options.tournaments, [&application] { application.RequestQuit(); },
                              stdout, options.botSkill, options.tally});
  }
  content::scenes::RegisterGameScenes(application.GetEngine().Scenes(), std::move(scenes));
  application.GetEngine().Scenes().LoadSceneAsync("Boot");
  const auto started = std::chrono::steady_clock::now();
  const int code = application.Run();
  framesRun = application.FramesRun();
  if (application.IsHeadless()) {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    std::printf(
        "bottle-party: %s\n",
        game::HeadlessSummary(application.FramesRun(), bp::Time::Now(), wall.count()).c_str());
  }
  return code;
}

#ifndef __EMSCRIPTEN__
// The workers are this very program, wherever it was started from.
int RunBalance(const game::GameOptions& options) {
  balance::BalanceSettings settings;
  settings.tournaments = options.balance;
  settings.jobs = options.jobs;
  settings.out = options.outDir;
  settings.program = std::filesystem::read_symlink("/proc/self/exe");
  settings.skill = options.botSkill;
  settings.firstSeed = options.seed.value_or(1);
  return balance::RunBalance(settings, stderr);
}
#endif

// Bad data files and anything else thrown at start-up end the run with one line.
int RunReportingFailures(const game::GameOptions& options) {
  try {
#ifndef __EMSCRIPTEN__
    if (options.balance > 0) return RunBalance(options);
#endif
    if (!options.replayPath.empty()) return game::RunReplay(options, Run);
    if (!options.recordPath.empty()) return game::RunRecorded(options, Run);
    int framesRun = 0;
    return Run(options, framesRun);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bottle-party: %s\n", error.what());
  }
  GameDataX::SetStore(nullptr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  bp::startup::Begin();
  bp::Log::AddSink(std::make_shared<bp::StderrLogSink>(bp::LogLevel::Warning));
  const game::ParseResult parsed =
      game::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (parsed.action) {
    case game::ParseResult::Action::ShowHelp:
      std::fputs(game::Usage().c_str(), stdout);
      return 0;
    case game::ParseResult::Action::ShowVersion:
      std::puts(game::VersionText().c_str());
      return 0;
    case game::ParseResult::Action::Fail:
      std::fprintf(stderr, "bottle-party: %s\n%s", parsed.error.c_str(), game::Usage().c_str());
      return 2;
    case game::ParseResult::Action::Run:
      break;
  }
  const int code = RunReportingFailures(parsed.options);
#ifdef __EMSCRIPTEN__
  // The page learns that the game has ended, even while the browser holds its callbacks.
  emscripten_force_exit(code);
#endif
  return code;
}
