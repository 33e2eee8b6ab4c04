#pragma once
// The platform services every run of the game uses, added to the application's engine in
// the order the frame needs them: input before the UI event system that reads it, the SDK
// dispatcher, sound and haptics, the reactive scheduler, tweens, and the UI after the 3D
// render. It also passes SDL's events to input and keeps the screen size current for input
// and the UI.

#include "platform/app/Application.h"
#include "platform/app/SdlEventHandler.h"

namespace game {

class PlatformServices final : public bp::SdlEventHandler {
 public:
  explicit PlatformServices(bp::Application& application);
  ~PlatformServices() override;
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  void HandleSdlEvent(const SDL_Event& event) override;

 private:
  bp::Application& application_;
};

}  // namespace game
