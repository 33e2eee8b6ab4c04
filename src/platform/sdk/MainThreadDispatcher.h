#pragma once
// The outside services tell the game things later, on the main thread, never inside the
// call that caused them. Their local implementations post here; the engine runs what was
// posted at the start of a frame: at once-posted callbacks on the next frame, delayed ones
// on the first frame whose real time has reached their due time.

#include <functional>
#include <vector>

#include "platform/engine/Engine.h"

namespace bp::sdk {

class MainThreadDispatcher final : public EngineService {
 public:
  void Post(std::function<void()> callback) { PostAfter(0.0, std::move(callback)); }
  // Due after `realSeconds` of the clock's real time.
  void PostAfter(double realSeconds, std::function<void()> callback);
  void BeforeFrame() override;
  std::size_t PendingCount() const { return pending_.size(); }

  // The current engine's dispatcher, added on first use.
  static MainThreadDispatcher& Get();

 private:
  struct Pending {
    double due = 0.0;
    std::function<void()> callback;
  };

  std::vector<Pending> pending_;
};

}  // namespace bp::sdk
