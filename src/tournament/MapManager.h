#pragma once
// Builds the tournament's map when the menu is shown and keeps it for the whole
// tournament: the shooting rotation by tournaments finished, or a minigame's own map. Lives
// in Boot, outside the reloaded round scene. The map's finish volume gets its trigger and
// the finish line component here, since the course builders know nothing of the round.

#include <map>
#include <memory>
#include <vector>

#include "core/ComponentSingleton.h"
#include "core/Map.h"
#include "platform/engine/Event.h"

class MapManager final : public Core::Utils::tamsel::ComponentSingleton<MapManager> {
 public:
  void OnCreate() override;

  const std::vector<content::Map>& Maps() const { return maps; }
  // Replaces the map by the one of the scene's level kind, then raises `callback`.
  void RefreshMap(bp::Event<>* callback);
  void UnloadMapIfExists();
  // Every lane of the current map free again, at each load of the round scene.
  void RefreshPathStates();
  // The map now built, or null.
  const content::Map* CurrentMap() const { return currentMap.get(); }
  bp::GameObject* MapInstance() const { return mapInstance.Get(); }

  // Set with the scene: the shooting rotation, and the minigames' own maps by the slot their
  // level kinds play on.
  std::vector<content::Map> maps;
  std::map<content::MapKind, content::Map> ownMaps;

 private:
  const content::Map* ChooseMap() const;
  void AddFinish(bp::GameObject& map);

  bp::Ref<bp::GameObject> mapInstance;
  std::shared_ptr<const content::Map> currentMap;
};
