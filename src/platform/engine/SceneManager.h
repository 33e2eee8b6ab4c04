#pragma once
// Loads scenes additively by name from registered builder functions and unloads them.
// Requests complete at the end of a later frame, in the order they were made; each
// returns an operation that reports progress and completion. A persistent scene holds
// the objects marked to survive loads (and is never unloaded).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace bp {

class GameObject;

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class SceneOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // Raised once, when the operation completes; a listener added later is not called, so
  // check IsDone() first.
  Event<> completed;

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
};

class SceneManager {
 public:
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void RegisterBuilder(const std::string& name, SceneBuilder builder);
  bool HasBuilder(const std::string& name) const { return builders_.contains(name); }

  // Null (with a logged error) when no builder has that name.
  std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Additive);
  // Null (with a logged error) when no loaded scene has that name.
  std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
  // An empty scene, loaded at once (tests, tools).
  Scene& CreateScene(const std::string& name);

  // The first loaded scene with the name, or null.
  Scene* GetSceneByName(const std::string& name) const;
  // New objects go here when no parent says otherwise.
  Scene& ActiveScene() const;
  bool SetActiveScene(Scene& scene);
  // Loaded scenes in load order; the persistent scene comes last.
  std::vector<Scene*> LoadedScenes() const;
  Scene& PersistentScene() const { return *persistent_; }
  // Moves a root object (and its children) into the persistent scene.
  void MarkPersistent(GameObject& object);
  bool IsPersistent(const GameObject& object) const;

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;

  // Runs the due requests; the frame loop calls it last in every frame.
  void ProcessRequests();
  // Unloads everything, persistent scene included (engine shutdown).
  void UnloadAll();

 private:
  struct Request {
    enum class Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<SceneOperation> operation;
    std::int64_t requestedFrame;
  };
  void Load(const Request& request);
  void Unload(Scene& scene);
  static void Complete(SceneOperation& operation);

  std::unordered_map<std::string, SceneBuilder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<Request> requests_;
  int nextHandle_ = 1;
};

}  // namespace bp
