#pragma once
// The outside services tell the game things later, on the main thread, never inside the
// call that caused them. Their local implementations post here; the engine runs what was
// posted at the start of the next frame.

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"

namespace bp::sdk {

class MainThreadDispatcher final : public EngineService {
 public:
  void Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }
  void BeforeFrame() override;
  std::size_t PendingCount() const { return pending_.size(); }

  // The current engine's dispatcher, added on first use.
  static MainThreadDispatcher& Get();

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace bp::sdk
