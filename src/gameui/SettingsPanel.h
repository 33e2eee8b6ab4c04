#pragma once
// The settings screen, over the menu or the pause panel: the sound and vibration switches
// (a switch's graphic is bright when on and faint when off), the text size, reduced motion,
// the colour-vision-safe palette and the aiming sensitivity. Every choice is stored and
// applied at once.

#include <array>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace bp::ui {
class Button;
class Graphic;
class Text;
}  // namespace bp::ui

class SettingsPanel final : public bp::Component {
 public:
  void OnEnable() override;

  void Open();
  void Close();
  bool IsOpen() const;

  void OnClickVolumeButton();
  void OnClickHapticButton();
  void OnClickTextSize(int percent);
  void OnClickReducedMotion();
  void OnClickColourSafe();
  void SetupSettingsScreen();

  static constexpr float kOnAlpha = 1.0f;
  static constexpr float kOffAlpha = 0.25f;
  static constexpr float kFadeSeconds = 0.1f;

  bp::Ref<bp::ui::Button> soundsButton;
  bp::Ref<bp::ui::Button> hapticButton;
  bp::Ref<bp::ui::Button> reducedMotionButton;
  bp::Ref<bp::ui::Button> colourSafeButton;
  // One per SettingsController::kTextSizes, in that order.
  std::array<bp::Ref<bp::ui::Button>, 3> textSizeButtons;
  // Raised after the panel closes; the screen below takes over again.
  bp::Event<> closed;

 private:
  static void Fade(bp::ui::Button* button, bool on);
};
