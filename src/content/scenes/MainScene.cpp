// Main: one round. The game manager comes first so that it refreshes the dependency holder
// before any other service of the scene reads it.

#include "characters/PowerUpContainer.h"
#include "characters/ProbabilityTest.h"
#include "content/levels/LevelContent.h"
#include "content/props/BottleCircle.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/MainSceneParts.h"
#include "content/weapons/ToolEffects.h"
#include "core/AudioManager.h"
#include "core/LevelCycle.h"
#include "core/MusicPlayer.h"
#include "gameui/SettingsController.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundEffects.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Primitives.h"
#include "tournament/BottleSpinner.h"
#include "tournament/GameManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/ProgressManager.h"
#include "tournament/SpinningBottle.h"
#include "tournament/StateManager.h"
#include "tournament/TournamentController.h"

namespace content::scenes {

namespace {

void AddMinigames(bp::Scene& scene, const WeaponCatalog& weapons) {
  bp::GameObject& object = scene.CreateObject("Minigames");
  object.AddComponent<Core::StateManagement::StateManager>();
  auto& spawner = object.AddComponent<PrankToolSpawner>();
  for (auto& level : levels::LevelContents(weapons))
    spawner.tools[level.type] = std::move(level.tool);
  spawner.onSpawnEffect = BuildToolSpawnEffect;
  // Shown by the spawner once the tool is out.
  bp::GameObject& zone = scene.CreateObject("Zone");
  BuildZoneMarker(zone);
  zone.SetActive(false);
  spawner.zone = &zone;
  const auto cycle = MainGame::Management::LevelCycle();
  object.AddComponent<MainGame::Management::MinigameManager>().minigamesOfLevels.assign(
      cycle.begin(), cycle.end());
}

// Two to three whole turns that start fast and creep to a stop: about three and a half
// seconds of suspense, the last quarter turn slow enough to read who it will be.
void SetSpinFeel(SpinningBottle& bottle) {
  bottle.cycleCount = 2;
  bottle.curve =
      bp::AnimationCurve::Smooth({{0.0f, 24.0f}, {0.5f, 12.0f}, {0.85f, 4.0f}, {1.0f, 1.2f}});
}

void AddBottle(bp::Scene& scene) {
  bp::GameObject& spinner = scene.CreateObject("BottleSpinner");
  BuildBottleCircle(spinner);
  for (bp::Transform* child : spinner.GetTransform().Children()) {
    if (child->Object().Name() == kBottlePivotName) {
      SetSpinFeel(child->Object().AddComponent<SpinningBottle>());
    }
  }
  spinner.AddComponent<BottleSpinner>();
}

void AddSound(bp::Scene& scene, const bp::SoundBank* sounds) {
  bp::GameObject& audio = scene.CreateObject("Audio");
  audio.AddComponent<Core::Audio::AudioSourceManager>();
  audio.AddComponent<Core::Audio::AudioListenerController>();
  auto& manager = audio.AddComponent<Core::Audio::AudioManager>();
  bp::GameObject& music = scene.CreateObject("Music");
  auto& source = music.AddComponent<bp::AudioSource>();
  source.SetLoop(true);
  music.AddComponent<MusicPlayer>();
  if (!sounds) return;
  // The synth's table is in the order of the clip labels.
  for (std::size_t i = 0; i < bp::kSoundEffectCount; ++i) {
    manager.clipsAndLabels.push_back({static_cast<Core::Audio::ClipLabel>(i), sounds->effects[i]});
  }
  source.SetClip(sounds->music);
}

}  // namespace

void BuildMain(bp::Scene& scene, const GameSceneOptions& options) {
  // The palette and the text size shape what is built below.
  SettingsController::ApplyStored();
  bp::GameObject& game = scene.CreateObject("GameManager");
  game.AddComponent<MainGame::Management::GameManager>().difficulties = options.data.difficulties;
  game.AddComponent<ProbabilityTest>();
  game.AddComponent<ProgressManager>().rewards = options.data.rewards;
  auto& powerUps = game.AddComponent<PowerUpContainer>();
  powerUps.shieldPowerUp = options.data.powerUps.shield;
  powerUps.infAmmoPowerUp = options.data.powerUps.infiniteAmmo;
  // Gravestones leave with the round scene.
  if (auto* roster = PlayerHolder::Instance()) roster->gravestoneParent = &game;
  scene.CreateObject("TournamentController").AddComponent<TournamentController>();
  AddMinigames(scene, options.data.weapons);
  AddBottle(scene);
  AddGround(scene);
  AddCharacters(scene, options.data.weapons);
  AddWinnerPodium(scene);
  AddCameraViews(scene);
  AddRoundScreens(scene, options.data.weapons);
  AddPartyHouse(scene, options.data.propCosts);
  AddOutfitScreen(scene);
  AddSound(scene, options.sounds.get());
}

}  // namespace content::scenes
