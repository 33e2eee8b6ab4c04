/*
 * Builds the engine's service list in the constructor, then relays SDL events to input and text
 * editing until the destructor unregisters the handler. ScreenSync compares the render service's
 * frame size with the last one it passed on and updates input and the UI only when they differ.
 * The application is held by reference and used again in the destructor, so it must outlive this
 * object.
 */
#include "game/PlatformServices.h"

#include <SDL.h>

#include "game/TextEditing.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/Haptics.h"
#include "platform/input/Input.h"
#include "platform/rx/SchedulerService.h"
#include "platform/sdk/MainThreadDispatcher.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiService.h"

namespace game {
namespace {

// Tells input and the UI the drawable size whenever the window's changes, before they
// read it in the frame.
class ScreenSync final : public bp::EngineService {
 public:
  ScreenSync(const bp::RenderService& render, bool windowed)
      : render_(render), windowed_(windowed) {}

  void BeforeFrame() override {
    const bp::PixelSize size = render_.FrameSize();
    // last_ starts at 0 by 0, so the first frame with a real size gets through; later frames of
    // that size stop here.
    if (size.width == last_.width && size.height == last_.height) return;
    last_ = size;
    // Starts from the current metrics, so a failed DPI query leaves the earlier dpi in place.
    bp::ScreenMetrics metrics = bp::Input::Service().Screen();
    metrics.width = size.width;
    metrics.height = size.height;
    float dpi = 0.0f;
    if (windowed_ && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) metrics.dpi = dpi;
    bp::Input::Service().SetScreen(metrics);
    bp::ui::Ui().SetScreen({size.width, size.height});
  }

 private:
  const bp::RenderService& render_;
  bool windowed_;
  bp::PixelSize last_{0, 0};
};

}  // namespace

PlatformServices::PlatformServices(bp::Application& application) : application_(application) {
  bp::Engine& engine = application.GetEngine();
  engine.AddService<ScreenSync>(application.Rendering(), !application.IsHeadless());
  bp::InputService& input = bp::Input::Service();
  // The lambda reads input each time it is called, so the event system gets the pointer's state at
  // that moment, not a stored copy.
  engine.AddService<bp::ui::EventSystem>().SetPointerSource([&input] {
    const bp::ButtonState& pointer = input.Pointer();
    return bp::ui::PointerState{input.PointerPosition(), pointer.down, pointer.held, pointer.up,
                                false};
  });
  bp::sdk::MainThreadDispatcher::Get();
  // Headless runs are silent by design; a window tries the sound card and falls back.
  engine.AddService<bp::AudioService>(application.IsHeadless() ? nullptr : bp::OpenAudioBackend());
  engine.AddService<bp::HapticsService>(application.IsHeadless() ? nullptr : bp::OpenHaptics());
  bp::rx::SchedulerService::Install();
  bp::tween::Tweens();
  bp::ui::Ui();
  application.AddEventHandler(*this);
}

PlatformServices::~PlatformServices() {
  application_.RemoveEventHandler(*this);
}

void PlatformServices::HandleSdlEvent(const SDL_Event& event) {
  bp::Input::Service().HandleSdlEvent(event);
  ForwardTextEditing(event);
}

}  // namespace game
