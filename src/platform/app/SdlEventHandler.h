#pragma once
// Receives every SDL event the app polls, in the order handlers were added, before the
// frame that follows. Input registers one; the app itself needs no input module.

union SDL_Event;

namespace bp {

class SdlEventHandler {
 public:
  virtual ~SdlEventHandler() = default;
  virtual void HandleSdlEvent(const SDL_Event& event) = 0;
};

}  // namespace bp
