/*
 * Chooses the map for the current level kind, builds it under this object and turns its finish
 * volume into a working finish line. RefreshMap drives the sequence: unload the old map, choose,
 * share the choice with GameDataX, instantiate, add the finish, then raise the callback, so
 * listeners meet a finished course. RefreshPathStates later works on the instance that stands and
 * does nothing without one.
 */
#include "tournament/MapManager.h"

#include "characters/NavigatorPath.h"
#include "core/CourseLayout.h"
#include "core/LevelKinds.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/physics/Colliders.h"
#include "progress/GameDataX.h"
#include "tournament/Finish.h"
#include "tournament/MinigameManager.h"
#include "tournament/TournamentController.h"

using MainGame::Management::MinigameType;

void MapManager::OnCreate() {
  ComponentSingleton::OnCreate();
  GameDataX::Constants::MapCount = static_cast<int>(maps.size());
}

const content::Map* MapManager::ChooseMap() const {
  const MinigameType level = TournamentController::CurrentMinigame();
  if (HasOwnMap(level)) {
    // A missing own map falls back to the first map of the rotation, whatever the current map
    // index is; the result is null only when the rotation is empty too.
    const auto own = ownMaps.find(LevelKindOf(level).mapSlot);
    if (own != ownMaps.end()) return &own->second;
    bp::Log::Warning("[MapManager] no map of its own for {}; it plays on the first map",
                     ToString(level));
    return maps.empty() ? nullptr : &maps[0];
  }
  if (maps.empty()) return nullptr;
  const int index = GameDataX::PlayerData::CurrentMapIndex();
  const int count = static_cast<int>(maps.size());
  // The double remainder also brings a negative index into range: with 3 maps, index 7 gives 1 and
  // index -1 gives (-1 + 3) % 3 = 2.
  return &maps[static_cast<std::size_t>(((index % count) + count) % count)];
}

void MapManager::RefreshMap(bp::Event<>* callback) {
  UnloadMapIfExists();
  const content::Map* chosen = ChooseMap();
  if (!chosen) {
    bp::Log::Error("[MapManager] no map is set for this level; the round has no course");
    return;
  }
  // A shared copy, so the map data held here and in PlayerData does not hang on the `maps` vector.
  currentMap = std::make_shared<const content::Map>(*chosen);
  GameDataX::PlayerData::CurrentMap = currentMap;
  bp::GameObject& map = bp::Instantiate(currentMap->objectTemplate, bp::Vec3(0.0f),
                                        bp::IdentityRotation(), &GetTransform());
  mapInstance = &map;
  AddFinish(map);
  if (callback) callback->Invoke();
}

void MapManager::AddFinish(bp::GameObject& map) {
  auto* layout = map.GetComponent<content::CourseLayout>();
  bp::GameObject* volume = layout ? layout->finishVolume.Get() : nullptr;
  if (!volume) {
    bp::Log::Error("[MapManager] map \"{}\" has no finish volume; no one can finish",
                   currentMap->name);
    return;
  }
  auto& components = bp::Engine::Get().Components();
  components.BeginBuild();
  auto& box = volume->AddComponent<bp::BoxCollider>();
  box.SetSize(layout->finishVolumeSize);
  box.SetTrigger(true);
  volume->AddComponent<Finish>().line = layout->finishLine;
  components.EndBuild();
}

void MapManager::RefreshPathStates() {
  auto* map = mapInstance.Get();
  if (auto* paths = map ? map->GetComponentInChildren<NavigatorPathHolder>(true) : nullptr) {
    paths->RefreshPathStates();
  }
}

void MapManager::UnloadMapIfExists() {
  if (auto* map = mapInstance.Get()) bp::Destroy(*map);
  mapInstance.Reset();
  currentMap.reset();
}
