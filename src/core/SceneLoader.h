#pragma once
// Loads Main on top of Boot at start-up and reloads it between rounds: the one way a round
// is reset. A reload asked for while one runs is dropped, so several callers in one frame
// reload once. Lives in Boot.
//
// The loader sits below the saved data, the game manager and the ads controller, so the
// Boot builder wires what a reload asks of them through ReloadHooks.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ComponentSingleton.h"
#include "core/LoadingCurtain.h"
#include "core/SceneArgumentHolder.h"
#include "platform/engine/SceneManager.h"

namespace Core::SceneManagement {

struct ReloadHooks {
  // The first tournament loss of the device: reload once without an interstitial.
  std::function<bool()> isFirstDie;
  // Stores that the first-death reload was spent.
  std::function<void()> claimFirstDie;
  // The debug mode switched advertisements off.
  std::function<bool()> isAdsDisabled;
  // Asks for an interstitial under `placement`; `ended` is called when its event stream
  // ends (shown, refused or unavailable), never inside the call.
  std::function<void(const std::string& placement, std::function<void()> ended)>
      requestInterstitial;
};

class SceneLoader final : public Core::Utils::tamsel::ComponentSingleton<SceneLoader> {
 public:
  static constexpr Scenes InitialScene = Scenes::Main;
  static constexpr double kLoadCheckInterval = 0.1;
  // Held after the curtain reports the screen covered, before Main is thrown away.
  static constexpr double kCoveredMargin = 0.25;

  void OnCreate() override;

  void LoadScene(Scenes scene);
  void UnloadScene(Scenes scene);
  // Throws Main away and loads it again after `delay` real seconds.
  void ReloadScene(float delay, bool ShowAds);

  Scenes CurrentScene() const { return currentScene; }
  bool IsTransitioning() const { return isTransitioning; }
  // Real seconds left before a pending reload throws Main away; none when no reload waits.
  std::optional<double> SecondsUntilReload() const;

  // Set with the scene. Without a loading screen in the loaded scenes nothing is covered.
  bool useTransition = true;
  bool noTranisitionOnFirst = true;
  bool setNewSceneActive = false;
  ReloadHooks hooks;

  std::vector<std::shared_ptr<bp::SceneOperation>> activeLoadOperations;
  bp::Ref<LoadingCurtain> loadingScreen;

 private:
  bp::Routine Reload(float delay, bool showAds);
  bool SkipAdvertisement(bool showAds) const;
  void StartLoad(Scenes scene);
  void OnLoaded(Scenes scene, const std::shared_ptr<bp::SceneOperation>& operation);
  bool Covers() const { return useTransition && loadingScreen; }
  void OpenCurtain(std::function<void()> opened);
  void CloseCurtain();

  Scenes currentScene = Scenes::Boot;
  bool isTransitioning = false;
  bool firstTransitionMade = false;
  std::optional<double> reloadDue;  // real time, while a reload waits its delay
};

// Time back to normal speed: scale 1 and the standard fixed step.
void ResetTimeScale();

}  // namespace Core::SceneManagement
