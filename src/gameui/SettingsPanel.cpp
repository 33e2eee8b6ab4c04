/*
 * Draws the switches from the stored settings and keeps no state of its own for them. A click
 * handler changes one setting through SettingsController, then calls SetupSettingsScreen, which
 * reads all of them back and fades each button to match.
 */
#include "gameui/SettingsPanel.h"

#include "gameui/SettingsController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTweens.h"

void SettingsPanel::OnEnable() {
  SetupSettingsScreen();
}

void SettingsPanel::Open() {
  Owner().SetActive(true);
  SetupSettingsScreen();
}

void SettingsPanel::Close() {
  // Closing a closed panel returns here, so closed is raised once per closing.
  if (!IsOpen()) return;
  Owner().SetActive(false);
  closed.Invoke();
}

bool SettingsPanel::IsOpen() const {
  return Owner().ActiveSelf();
}

// A missing button or a button without a graphic is passed over. Unscaled time lets the fade
// finish while the game is paused.
void SettingsPanel::Fade(bp::ui::Button* button, bool on) {
  bp::ui::Graphic* graphic = button ? button->TargetGraphic() : nullptr;
  if (!graphic) return;
  bp::ui::FadeTo(bp::tween::Tweens(), graphic, on ? kOnAlpha : kOffAlpha,
                 kFadeSeconds * SettingsController::MotionScale())
      .SetUnscaledTime();
}

void SettingsPanel::SetupSettingsScreen() {
  Fade(soundsButton.Get(), SettingsController::SoundsOn());
  Fade(hapticButton.Get(), SettingsController::HapticOn());
  Fade(reducedMotionButton.Get(), SettingsController::ReducedMotion());
  Fade(colourSafeButton.Get(), SettingsController::ColourSafe());
  const int size = SettingsController::TextSize();
  for (std::size_t i = 0; i < textSizeButtons.size(); ++i) {
    // TextSize returns one of kTextSizes, so exactly one size is bright: a stored 125 lights the
    // second button.
    Fade(textSizeButtons[i].Get(), SettingsController::kTextSizes[i] == size);
  }
}

void SettingsPanel::OnClickVolumeButton() {
  SettingsController::SwitchSounds();
  SetupSettingsScreen();
}

void SettingsPanel::OnClickHapticButton() {
  SettingsController::SwitchHaptic();
  SetupSettingsScreen();
}

void SettingsPanel::OnClickTextSize(int percent) {
  SettingsController::SetTextSize(percent);
  SetupSettingsScreen();
}

void SettingsPanel::OnClickReducedMotion() {
  SettingsController::SetReducedMotion(!SettingsController::ReducedMotion());
  SetupSettingsScreen();
}

void SettingsPanel::OnClickColourSafe() {
  SettingsController::SetColourSafe(!SettingsController::ColourSafe());
  SetupSettingsScreen();
}
