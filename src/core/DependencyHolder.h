#pragma once
// Gathers the round's main services once per scene load and hands them out by property.
// GameManager calls RefreshDependencies when it is created, before any other scene code reads
// the holder; long-lived components renew their references from OnRefresh.
//
// The services live in subsystems that build on this one, so the holder cannot name how to
// find them itself: the scene builder that places the holder tracks each service once, by
// how it is found. The round's services are tracked as
//   first live component in the loaded scenes: UIManager, MainPlayer, MinigameManager,
//     TournamentController, CameraManager, BottleSpinner, PrankToolSpawner;
//   their ComponentSingleton Instance: GameManager, MapManager, AudioManager, MusicPlayer,
//     PlayerHolder, EventsAndAnalytics.
// A service missing from the scene reads as null.

#include <functional>
#include <typeindex>
#include <vector>

#include "core/ComponentSingleton.h"
#include "core/GameServices.h"
#include "platform/engine/Event.h"
#include "platform/engine/Find.h"

class DependencyHolder final : public Core::Utils::tamsel::ComponentSingleton<DependencyHolder> {
 public:
  // Raised at the end of every refresh.
  bp::Event<> OnRefresh;

  // Looks up every tracked service again, then raises OnRefresh.
  void RefreshDependencies();

  // Tracking, set up once with the scene.
  template <typename T>
  void TrackFirstInScenes() {
    Track(typeid(T), [] { return static_cast<bp::Component*>(bp::FindFirst<T>()); });
  }
  template <typename T>
  void TrackSingletonInstance() {
    Track(typeid(T), [] {
      return static_cast<bp::Component*>(Core::Utils::tamsel::ComponentSingleton<T>::Instance());
    });
  }

  // What the last refresh found for T, or null (none found, or destroyed since).
  template <typename T>
  T* Get() const {
    return static_cast<T*>(Found(typeid(T)));
  }

  // The round's services. Templates only so that a caller needs the definition of just the
  // services it reads.
  template <typename T = ::BottleSpinner>
  T* BottleSpinner() const {
    return Get<T>();
  }
  template <typename T = ::MapManager>
  T* MapManager() const {
    return Get<T>();
  }
  template <typename T = ::UIManager>
  T* UIManager() const {
    return Get<T>();
  }
  template <typename T = ::Core::CameraManager>
  T* CameraManager() const {
    return Get<T>();
  }
  template <typename T = ::Core::Audio::AudioManager>
  T* AudioManager() const {
    return Get<T>();
  }
  template <typename T = ::MainGame::Management::MinigameManager>
  T* MinigameManager() const {
    return Get<T>();
  }
  template <typename T = ::MainGame::Management::GameManager>
  T* GameManager() const {
    return Get<T>();
  }
  template <typename T = ::MainPlayer>
  T* MainPlayer() const {
    return Get<T>();
  }
  template <typename T = ::MusicPlayer>
  T* MusicPlayer() const {
    return Get<T>();
  }
  template <typename T = ::PlayerHolder>
  T* PlayerHolder() const {
    return Get<T>();
  }
  template <typename T = ::EventsAndAnalytics>
  T* EventsAndAnalytics() const {
    return Get<T>();
  }
  template <typename T = ::TournamentController>
  T* TournamentController() const {
    return Get<T>();
  }
  template <typename T = ::PrankToolSpawner>
  T* PrankToolSpawner() const {
    return Get<T>();
  }

 private:
  struct Dependency {
    std::type_index type;
    std::function<bp::Component*()> find;
    bp::Ref<bp::Component> found;
  };

  void Track(const std::type_info& type, std::function<bp::Component*()> find);
  bp::Component* Found(const std::type_info& type) const;

  std::vector<Dependency> dependencies_;
};
