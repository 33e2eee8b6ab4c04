/*
 * Queues load and unload requests and carries them out when ProcessRequests runs. A load adds a
 * new scene and has its registered builder fill it; an unload destroys the scene's objects and
 * then the scene. Each raises its scene event before the matching operation is marked complete.
 * The active pointer may be null, and the persistent scene then stands in for it.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Assert.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace bp {

// Handle 0 belongs to the persistent scene; other scenes count up from 1. It stays out of scenes_,
// so loops over that list never unload it.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(kPersistentSceneName, 0)) {
  persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterBuilder(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
  if (!HasBuilder(name)) {
    Log::Error("Scene '{}' cannot be loaded: no scene of that name is registered", name);
    return nullptr;
  }
  auto operation = std::make_shared<SceneOperation>();
  requests_.push_back({Request::Kind::Load, name, mode, operation, Time::FrameCount()});
  return operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  if (!GetSceneByName(name)) {
    Log::Error("Scene '{}' cannot be unloaded: it is not loaded", name);
    return nullptr;
  }
  auto operation = std::make_shared<SceneOperation>();
  requests_.push_back(
      {Request::Kind::Unload, name, LoadSceneMode::Additive, operation, Time::FrameCount()});
  return operation;
}

Scene& SceneManager::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name, nextHandle_++));
  Scene& scene = *scenes_.back();
  scene.loaded_ = true;
  if (!active_) active_ = &scene;
  return scene;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (const auto& scene : scenes_) {
    if (scene->Name() == name) return scene.get();
  }
  return name == kPersistentSceneName ? persistent_.get() : nullptr;
}

Scene& SceneManager::ActiveScene() const {
  return active_ ? *active_ : *persistent_;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.IsLoaded()) return false;
  active_ = &scene;
  return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_) loaded.push_back(scene.get());
  loaded.push_back(persistent_.get());
  return loaded;
}

void SceneManager::MarkPersistent(GameObject& object) {
  // The whole hierarchy moves, even when the object given is a child.
  Transform& root = object.GetTransform().Root();
  if (&root.Object().GetScene() == persistent_.get()) return;
  root.Object().GetScene().MoveObjectTo(root.Object(), *persistent_);
}

bool SceneManager::IsPersistent(const GameObject& object) const {
  return &object.GetScene() == persistent_.get();
}

void SceneManager::ProcessRequests() {
  // A request waits at least until the end of the frame after the one that made it.
  const std::int64_t frame = Time::FrameCount();
  // Due requests leave the queue before any of them runs, so a callback that makes a new request
  // appends to requests_ without disturbing this loop.
  std::vector<Request> due;
  std::erase_if(requests_, [&](Request& r) {
    // A request made in frame 10 is kept at the end of frame 10, with progress 0.5, and runs at
    // the end of frame 11.
    if (r.requestedFrame >= frame) {
      r.operation->progress_ = 0.5f;
      return false;
    }
    due.push_back(std::move(r));
    return true;
  });
  for (Request& request : due) {
    if (request.kind == Request::Kind::Load) {
      Load(request);
    } else if (Scene* scene = GetSceneByName(request.name); scene && scene != persistent_.get()) {
      // The name is looked up again because an earlier request may have removed the scene. The
      // operation completes even if nothing was unloaded.
      Unload(*scene);
    }
    Complete(*request.operation);
  }
}

void SceneManager::Load(const Request& request) {
  if (request.mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) Unload(*scenes_.front());
  }
  // The scene is listed before its builder runs, so a lookup by name finds it while it is still
  // marked as not loaded.
  scenes_.push_back(std::make_unique<Scene>(request.name, nextHandle_++));
  Scene& scene = *scenes_.back();
  ComponentRegistry& registry = Engine::Get().Components();
  registry.BeginBuild();
  builders_.at(request.name)(scene);
  scene.loaded_ = true;
  if (!active_) active_ = &scene;
  registry.EndBuild();
  Log::Info("Scene '{}' loaded", request.name);
  sceneLoaded.Invoke(scene, request.mode);
}

// Listeners receive a scene that is emptied and marked unloaded but still alive; the erase then
// frees it, and the reference is dead. A new active scene is chosen only after that, so the dying
// one cannot be picked.
void SceneManager::Unload(Scene& scene) {
  Engine::Get().Destroyer().DestroyScene(scene);
  scene.loaded_ = false;
  if (active_ == &scene) active_ = nullptr;
  sceneUnloaded.Invoke(scene);
  std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
  if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

void SceneManager::UnloadAll() {
  // Operations of the dropped requests never complete.
  requests_.clear();
  while (!scenes_.empty()) Unload(*scenes_.back());
  Engine::Get().Destroyer().DestroyScene(*persistent_);
}

void SceneManager::Complete(SceneOperation& operation) {
  // Both values are set before the listeners run, so they see a finished operation.
  operation.progress_ = 1.0f;
  operation.done_ = true;
  operation.completed.Invoke();
}

}  // namespace bp
