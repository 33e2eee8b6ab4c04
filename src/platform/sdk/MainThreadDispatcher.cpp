#include "platform/sdk/MainThreadDispatcher.h"

namespace bp::sdk {

void MainThreadDispatcher::BeforeFrame() {
  // Callbacks posted while these run wait for the next frame.
  std::vector<std::function<void()>> due = std::move(pending_);
  pending_.clear();
  for (auto& callback : due) callback();
}

MainThreadDispatcher& MainThreadDispatcher::Get() {
  Engine& engine = Engine::Get();
  if (auto* dispatcher = engine.Service<MainThreadDispatcher>()) return *dispatcher;
  return engine.AddService<MainThreadDispatcher>();
}

}  // namespace bp::sdk
