/*
 * Copies the aiming sensitivity from its global into the slider at start, and back from the slider
 * in UpdateSensitivity.
 */
#include "gameui/SensitivitySlider.h"

#include <fmt/format.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

void SensitivitySlider::OnStart() {
  if (auto* control = slider.Get()) {
    // Set without notifying, so that filling in the slider does not run its change listeners.
    control->SetValueWithoutNotify(GameDataX::Constants::Sensitivity);
  }
  UpdateValueText();
}

void SensitivitySlider::UpdateValueText() {
  const auto* control = slider.Get();
  auto* text = sliderValueText.Get();
  if (control && text) text->SetText(fmt::format("Sensitivity: {:.2f}", control->Value()));
}

void SensitivitySlider::UpdateSensitivity() {
  if (const auto* control = slider.Get()) GameDataX::Constants::Sensitivity = control->Value();
}
