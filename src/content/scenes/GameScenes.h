#pragma once
// The game's two scenes: Boot, which stays for the whole run (scene loader, dependency
// holder, roster, level data, map manager, analytics and ads), and Main, rebuilt for every
// round (game manager, tournament controller, minigame and state managers, the bottle,
// the ten characters, the camera views, the round's screens, sound).

#include <functional>
#include <memory>

#include "content/scenes/GameData.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/AdsSettings.h"

namespace bp {
struct SoundBank;
}
namespace bp::sdk {
class AttributionService;
class Device;
class LocalAdNetwork;
class LocalCrossPromotion;
class AnalyticsService;
class SocialSdk;
}  // namespace bp::sdk

namespace content::scenes {

struct GameSceneOptions {
  GameData data;
  // The analytics sinks; null sends nothing.
  std::shared_ptr<bp::sdk::AnalyticsService> analytics;
  std::shared_ptr<bp::sdk::SocialSdk> social;
  // The ad network and the key and units the game asks it for; no network: no ads.
  std::shared_ptr<bp::sdk::LocalAdNetwork> adNetwork;
  bp::sdk::AdsSettings adsSettings;
  // The device, the attribution service and the cross-promotion; none: not in this build.
  std::shared_ptr<bp::sdk::Device> device;
  std::shared_ptr<bp::sdk::AttributionService> attribution;
  std::shared_ptr<bp::sdk::LocalCrossPromotion> crossPromotion;
  // The synthesised effects and music; null plays silence.
  std::shared_ptr<const bp::SoundBank> sounds;
  // Adds what a higher folder puts in Boot (the autoplay bot), after the roster, weapons and
  // maps and before the scene loader; none: nothing more.
  std::function<void(bp::Scene&)> addToBoot;
};

// Registers Boot and Main. Boot's loader then adds Main on top of it.
void RegisterGameScenes(bp::SceneManager& scenes, GameSceneOptions options);

void BuildBoot(bp::Scene& scene, const GameSceneOptions& options);
void BuildMain(bp::Scene& scene, const GameSceneOptions& options);

}  // namespace content::scenes
