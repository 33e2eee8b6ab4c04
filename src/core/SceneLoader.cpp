/*
 * Swaps scenes on top of Boot and runs the reload between rounds. LoadScene goes through the
 * curtain to StartLoad, whose completion listener calls OnLoaded and then unloads the scene that
 * was current before. ReloadScene starts the Reload coroutine, which unloads and loads Main itself
 * and leaves currentScene and activeLoadOperations alone. Its waits count real seconds, so a
 * changed time scale does not stretch them.
 */
#include "core/SceneLoader.h"

#include <algorithm>

#include "core/MusicPlayer.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenService.h"

namespace Core::SceneManagement {

namespace {
constexpr const char* kInterstitialPlacement = "GameEnd";

bp::SceneManager& EngineScenes() {
  return bp::Engine::Get().Scenes();
}

void PlayMusic() {
  if (auto* music = MusicPlayer::Instance()) music->Play();
}
}  // namespace

void ResetTimeScale() {
  bp::Time::SetScale(1.0f);
  // The scale is set first because the step is derived from it: with scale 1 the step is exactly
  // the default.
  bp::Time::SetFixedStep(bp::Time::kDefaultFixedStep * bp::Time::Scale());
}

void SceneLoader::OnCreate() {
  ComponentSingleton::OnCreate();
  if (!loadingScreen) loadingScreen = bp::FindFirst<LoadingCurtain>(true);
  LoadScene(InitialScene);
  ResetTimeScale();
}

// `opened` may be empty only while a curtain exists, as in Reload. Without one it is called here
// at once, and calling an empty std::function throws.
void SceneLoader::OpenCurtain(std::function<void()> opened) {
  if (auto* curtain = loadingScreen.Get()) {
    curtain->OpenTransition(std::move(opened));
  } else {
    opened();
  }
}

void SceneLoader::CloseCurtain() {
  if (!useTransition) return;
  if (auto* curtain = loadingScreen.Get()) curtain->CloseTransition({});
}

void SceneLoader::LoadScene(Scenes scene) {
  const bool skipFirst = noTranisitionOnFirst && !firstTransitionMade;
  if (!Covers() || skipFirst) {
    StartLoad(scene);
    return;
  }
  OpenCurtain([this, scene] { StartLoad(scene); });
}

void SceneLoader::StartLoad(Scenes scene) {
  auto operation = EngineScenes().LoadSceneAsync(ToString(scene));
  if (!operation) {
    bp::Log::Error("[SceneLoader] Unable to Load.");
    return;
  }
  activeLoadOperations.push_back(operation);
  const Scenes previous = currentScene;
  // Moves on when the load starts, not when it ends, so the listener keeps its own copy of the
  // scene to unload.
  currentScene = scene;
  // The operation is held weakly to avoid a cycle: a shared pointer in the operation's own
  // listener would keep it alive.
  operation->completed.AddListener([this, scene, previous, weak = std::weak_ptr(operation)] {
    OnLoaded(scene, weak.lock());
    if (previous != Scenes::Boot) UnloadScene(previous);
  });
}

void SceneLoader::OnLoaded(Scenes scene, const std::shared_ptr<bp::SceneOperation>& operation) {
  std::erase(activeLoadOperations, operation);
  if (useTransition) {
    if (noTranisitionOnFirst && !firstTransitionMade) {
      // No curtain was opened for this first load, so there is none to close; later loads are
      // covered.
      firstTransitionMade = true;
    } else {
      CloseCurtain();
    }
  }
  ResetTimeScale();
  bp::Log::Info("[SceneLoader] Load Complete.");
  if (!setNewSceneActive) return;
  if (auto* loaded = EngineScenes().GetSceneByName(ToString(scene)))
    EngineScenes().SetActiveScene(*loaded);
}

void SceneLoader::UnloadScene(Scenes scene) {
  auto operation = EngineScenes().UnloadSceneAsync(ToString(scene));
  if (!operation) {
    ResetTimeScale();
    return;
  }
  operation->completed.AddListener([] {
    ResetTimeScale();
    bp::Log::Info("[SceneLoader] Unload Complete.");
  });
}

void SceneLoader::ReloadScene(float delay, bool ShowAds) {
  if (isTransitioning) return;
  isTransitioning = true;
  StartRoutine(Reload(delay, ShowAds));
}

bool SceneLoader::SkipAdvertisement(bool showAds) const {
  const bool adsDisabled = hooks.isAdsDisabled && hooks.isAdsDisabled();
  const bool firstDie = hooks.isFirstDie && hooks.isFirstDie();
  // An unset hook counts as no, and a missing requestInterstitial skips the advertisement, so
  // Reload never calls that hook empty.
  return adsDisabled || firstDie || !showAds || !hooks.requestInterstitial;
}

std::optional<double> SceneLoader::SecondsUntilReload() const {
  if (!reloadDue) return std::nullopt;
  return std::max(0.0, *reloadDue - bp::Time::RealNow());
}

bp::Routine SceneLoader::Reload(float delay, bool showAds) {
  reloadDue = bp::Time::RealNow() + delay;
  co_await bp::WaitRealSeconds(delay);
  reloadDue.reset();
  bp::tween::Tweens().KillAll(false);
  if (Covers()) {
    // The wait is timed, not tied to the curtain's callback: an opening of 0.5 s gives 0.75 s
    // before Main goes.
    const double covered = loadingScreen->OpeningSeconds() + kCoveredMargin;
    OpenCurtain({});
    co_await bp::WaitRealSeconds(covered);
  }
  UnloadScene(Scenes::Main);

  // Decided once and kept, because claimFirstDie below may change the answer.
  const bool withAds = !SkipAdvertisement(showAds);
  // Shared with the callback, which sets it later; it starts true without an advertisement, so the
  // wait loop is passed at once.
  auto adsEnded = std::make_shared<bool>(!withAds);
  if (!withAds) {
    bp::Log::Info("Reload Scene with No ads");
    if (hooks.isFirstDie && hooks.isFirstDie()) {
      if (hooks.claimFirstDie) hooks.claimFirstDie();
      bp::Log::Info("Reload Scene with No ads/On first death");
    }
  } else {
    if (auto* music = MusicPlayer::Instance()) music->Pause();
    bp::Log::Info("Reload Scene With Ads/Started");
    hooks.requestInterstitial(kInterstitialPlacement, [adsEnded] { *adsEnded = true; });
  }
  // The next round begins once the advertisement is closed: loaded behind it, its bottle
  // would spin and its shooter fire while the player cannot see.
  while (!*adsEnded) co_await bp::WaitRealSeconds(kLoadCheckInterval);

  auto load = EngineScenes().LoadSceneAsync(ToString(Scenes::Main));
  if (!load) {
    bp::Log::Error("[SceneLoader] Unable to Load.");
    isTransitioning = false;
    co_return;
  }
  load->completed.AddListener([this] { isTransitioning = false; });
  while (!load->IsDone()) co_await bp::WaitRealSeconds(kLoadCheckInterval);

  if (withAds) {
    bp::Log::Info("Reload Scene With Ads/Finished");
    CloseCurtain();
  } else {
    CloseCurtain();
    bp::AudioListener::SetVolume(1.0f);
    bp::Log::Info("Reload Scene with No ads/New Scene Started");
  }
  PlayMusic();
}

}  // namespace Core::SceneManagement
