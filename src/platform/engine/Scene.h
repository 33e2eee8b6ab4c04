#pragma once
// A scene owns its game objects (the whole hierarchy, flat, in creation order). Scenes are
// built by named builder functions and loaded and unloaded by the SceneManager.

#include <memory>
#include <string>
#include <vector>

namespace bp {

class GameObject;
class Transform;

class Scene {
 public:
  Scene(std::string name, int handle);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }

  // A new, active object with no components, as a root or under `parent`.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  std::vector<GameObject*> RootObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class DestroyQueue;

  // Moves an object and its descendants into another scene.
  void MoveObjectTo(GameObject& object, Scene& destination);
  // Frees the objects whose destruction has been processed.
  void Release(const std::vector<GameObject*>& objects);

  std::string name_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace bp
