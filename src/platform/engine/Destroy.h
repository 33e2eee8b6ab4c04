#pragma once
// Destruction is deferred: Destroy marks the object (after `delay` seconds of game time)
// and the engine tears it down at the end of the frame, children first, calling
// OnDisable and OnDestroy. Weak handles read empty from then on.

#include <vector>

#include "platform/engine/Object.h"

namespace bp {

class GameObject;
class Component;
class Scene;

void Destroy(GameObject& object, float delay = 0.0f);
void Destroy(Component& component);

class DestroyQueue {
 public:
  void Add(GameObject& object, float delay);
  void Add(Component& component);
  // Processes every due request, and any made by OnDestroy callbacks meanwhile.
  void Flush();
  // Tears a whole scene down at once (unloading).
  void DestroyScene(Scene& scene);

 private:
  struct Delayed {
    Ref<GameObject> object;
    double dueAt;
  };
  void TearDown(std::vector<GameObject*> roots);
  static void TearDownComponent(Component& component);
  // Everything of a teardown but leaving the call list; false when already torn down.
  static bool Retire(Component& component);

  std::vector<Ref<GameObject>> objects_;
  std::vector<Ref<Component>> components_;
  std::vector<Delayed> delayed_;
};

}  // namespace bp
