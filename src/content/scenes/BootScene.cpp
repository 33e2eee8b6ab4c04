// Boot: what outlives the round scene.

#include "characters/MainPlayer.h"
#include "content/props/Gravestones.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/MainSceneParts.h"
#include "content/screens/AdPanel.h"
#include "content/screens/ServiceScreens.h"
#include "core/AudioManager.h"
#include "core/DependencyHolder.h"
#include "core/MusicPlayer.h"
#include "core/SceneLoader.h"
#include "gameui/UIManager.h"
#include "mechanics/PrankToolSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Physics.h"
#include "progress/EquippableContainer.h"
#include "progress/GameDataX.h"
#include "progress/MoneyInFlight.h"
#include "progress/OutfitContainer.h"
#include "progress/WeaponContainer.h"
#include "services/AdsController.h"
#include "services/AttributionInitializer.h"
#include "services/CrossPromoController.h"
#include "services/EventsAndAnalytics.h"
#include "tournament/BottleSpinner.h"
#include "tournament/CameraManager.h"
#include "tournament/GameManager.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MapManager.h"
#include "tournament/MinigameManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/TournamentController.h"

namespace content::scenes {

namespace {

using Core::SceneManagement::ReloadHooks;

// Hands over types, not objects: BuildBoot calls this before it creates PlayerHolder, MapManager
// or EventsAndAnalytics, so nothing here may need a live instance. A service is listed either by a
// search of the scenes or by its singleton, whichever way it can be reached.
void TrackServices(DependencyHolder& holder) {
  holder.TrackFirstInScenes<UIManager>();
  holder.TrackFirstInScenes<MainPlayer>();
  holder.TrackFirstInScenes<MainGame::Management::MinigameManager>();
  holder.TrackFirstInScenes<TournamentController>();
  holder.TrackFirstInScenes<Core::CameraManager>();
  holder.TrackFirstInScenes<BottleSpinner>();
  holder.TrackFirstInScenes<PrankToolSpawner>();
  holder.TrackSingletonInstance<MainGame::Management::GameManager>();
  holder.TrackSingletonInstance<MapManager>();
  holder.TrackSingletonInstance<Core::Audio::AudioManager>();
  holder.TrackSingletonInstance<MusicPlayer>();
  holder.TrackSingletonInstance<PlayerHolder>();
  holder.TrackSingletonInstance<EventsAndAnalytics>();
}

// The loader reaches the game's state through these callbacks. Each looks up its manager when it
// is called, not here, because Boot makes the hooks before Main has been built.
ReloadHooks LoaderHooks() {
  ReloadHooks hooks;
  hooks.isFirstDie = [] {
    // Three things must hold: a GameManager exists, its flag is set, and no claim is stored yet.
    // Once claimed, the answer is false even while the manager's flag is still true.
    const auto* game = MainGame::Management::GameManager::Instance();
    return game && game->isFirstDie && !GameDataX::Has(SettingsKeys::IsFirstDieClaimed);
  };
  // Storing the key is what turns isFirstDie false; that test asks only whether the key exists, so
  // writing false here would count as a claim too.
  hooks.claimFirstDie = [] { GameDataX::Set(SettingsKeys::IsFirstDieClaimed, true); };
  hooks.requestInterstitial = [](const std::string& placement, std::function<void()> ended) {
    auto* ads = Core::Ads::AdsController::Instance();
    // The caller goes on through `ended`, so it has to run on this path as well. Without a
    // controller it runs at once, before the hook returns, and the caller must be ready for that.
    if (!ads) {
      ended();
      return;
    }
    ads->Await(ads->ShowInterstitialIfReady(placement, GameDataX::Statistics::RoundsPlayed()),
               nullptr, std::move(ended));
  };
  return hooks;
}

// Puts the seats' holder and the level data on one object. LevelDataManager gets the names, the
// levels and the football clothes from the same GameData, so the three belong to one load.
void AddRoster(bp::Scene& scene, const GameData& data) {
  bp::GameObject& roster = scene.CreateObject("Roster");
  auto& players = roster.AddComponent<PlayerHolder>();
  for (const bp::Template& stone : GravestoneTemplates()) players.gravestones.push_back(stone);
  auto& levels = roster.AddComponent<LevelDataManager>();
  levels.namesAsset = data.aiNames;
  levels.data = data.levels;
  levels.specialClothes = data.specialClothes;
}

// The container takes whole outfits while the market takes the single pieces. Those pieces are the
// equipment lists that the levels were loaded against.
void AddOutfits(bp::Scene& scene, const GameData& data) {
  bp::GameObject& outfits = scene.CreateObject("Outfits");
  outfits.AddComponent<OutfitContainer>().outfits = data.outfits;
  auto& market = outfits.AddComponent<Market::EquippableContainer>();
  market.Hairs = data.equipment.hairs;
  market.Shades = data.equipment.shades;
  market.Clothes = data.equipment.clothes;
}

// All three fields come from one catalogue; replace them together, so that the costs and the
// tryable weapons stay in step with the weapons.
void AddWeapons(bp::Scene& scene, const WeaponCatalog& catalog) {
  auto& weapons = scene.CreateObject("Weapons").AddComponent<WeaponContainer>();
  weapons.weapons = catalog.weapons;
  weapons.tryableWeapons = catalog.tryable;
  weapons.costs = catalog.costs;
}

void AddMaps(bp::Scene& scene, const MapCatalog& catalog) {
  auto& maps = scene.CreateObject("MapManager").AddComponent<MapManager>();
  maps.maps = catalog.maps;
  maps.ownMaps = catalog.ownMaps;
}

// Analytics first: the others report to it as they start.
void AddServices(bp::Scene& scene, const GameSceneOptions& options) {
  // Here and below, the fields are filled after AddComponent has returned. Code that runs inside
  // AddComponent would still see the defaults, so it must not use them.
  auto& analytics = scene.CreateObject("EventsAndAnalytics").AddComponent<EventsAndAnalytics>();
  analytics.analytics = options.analytics;
  analytics.social = options.social;
  // A function rather than a number: the round is read each time it is asked for. A value copied
  // here would stay at what it was when Boot was built.
  analytics.currentRound = [] { return TournamentController::Round; };
  auto& ads = scene.CreateObject("AdsController").AddComponent<Core::Ads::AdsController>();
  ads.network = options.adNetwork;
  ads.sdkKey = options.adsSettings.sdkKey;
  ads.adUnits = options.adsSettings.units;
  auto& attribution =
      scene.CreateObject("AttributionInitializer").AddComponent<AttributionInitializer>();
  attribution.attribution = options.attribution;
  attribution.appToken = options.adsSettings.attributionAppToken;
  scene.CreateObject("CrossPromoController").AddComponent<CrossPromoController>().plugin =
      options.crossPromotion;
}

// Over the round scene's canvases, and kept across its reloads.
void AddServiceScreens(bp::Scene& scene, const GameSceneOptions& options) {
  // The cross-promotion and ad panels are built only when their service was given. The rating
  // prompt and the consent panel are built in every case, the latter even with a null attribution
  // service.
  if (options.crossPromotion) {
    content::screens::BuildCrossPromotionPanel(scene, options.crossPromotion, options.device);
  }
  content::screens::BuildRatingPrompt(scene, options.device);
  content::screens::BuildConsentPanel(scene, options.attribution, options.device);
  if (options.adNetwork) content::screens::BuildAdPanel(scene, options.adNetwork);
  AddLoadingScreen(scene);
}

}  // namespace

void BuildBoot(bp::Scene& scene, const GameSceneOptions& options) {
  // Walking capsules pass the limbs of the other characters' ragdolls (kinematic while
  // animated); shots still hit them.
  bp::Physics::IgnoreLayerCollision(bp::Layers::kPlayer, bp::Layers::kRagdoll, true);
  // Bullets fly through the walking capsules to the limbs inside, which they hit or pass.
  bp::Physics::IgnoreLayerCollision(bp::Layers::kPlayer, bp::Layers::kBullet, true);
  // Coins still flying when the game last ended (a crash): the player's all the same.
  MoneyInFlight::LandAll();
  // The holder comes before everything it tracks, which works because tracking names types only.
  TrackServices(scene.CreateObject("DependencyHolder").AddComponent<DependencyHolder>());
  AddServices(scene, options);
  AddServiceScreens(scene, options);
  AddRoster(scene, options.data);
  AddWeapons(scene, options.data.weapons);
  AddOutfits(scene, options.data);
  AddMaps(scene, options.data.maps);
  // An empty std::function tests false and is skipped; calling it would throw
  // std::bad_function_call.
  if (options.addToBoot) options.addToBoot(scene);
  // Last: its creation asks for Main, which finds the services above.
  scene.CreateObject("SceneLoader").AddComponent<Core::SceneManagement::SceneLoader>().hooks =
      LoaderHooks();
}

// Both builders share one copy of the options, which lives as long as either builder does. They
// run after this call has returned, and Main's runs again for every round, so a reference to the
// parameter would dangle. The build functions take the options as const, so one round's build
// cannot reassign what the next one reads.
void RegisterGameScenes(bp::SceneManager& scenes, GameSceneOptions options) {
  auto shared = std::make_shared<GameSceneOptions>(std::move(options));
  scenes.RegisterBuilder("Boot", [shared](bp::Scene& scene) { BuildBoot(scene, *shared); });
  scenes.RegisterBuilder("Main", [shared](bp::Scene& scene) { BuildMain(scene, *shared); });
}

}  // namespace content::scenes
