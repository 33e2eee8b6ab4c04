#include "gameui/SettingsController.h"

#include <cstdlib>

#include "core/AudioManager.h"
#include "core/Palette.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiService.h"
#include "progress/GameDataX.h"
#include "services/EventsAndAnalytics.h"

namespace Keys = SettingsKeys;

namespace {

int NearestTextSize(int percent) {
  int nearest = SettingsController::kTextSizes[0];
  for (const int size : SettingsController::kTextSizes) {
    if (std::abs(size - percent) < std::abs(nearest - percent)) nearest = size;
  }
  return nearest;
}

void ApplyTextSize(int percent) {
  bp::ui::Ui().SetTextScale(static_cast<float>(percent) / 100.0f);
}

}  // namespace

void SettingsController::SetSoundsEnabled(bool value) {
  bp::AudioListener::SetVolume(value ? 1.0f : 0.0f);
  bp::AudioListener::SetPaused(!value);
  bp::Log::Info("[SettingsController] Sounds Enabled: {}", value);
}

void SettingsController::SetHapticEnabled(bool value) {
  Vibration::Enabled = value;
  bp::Log::Info("[SettingsController] Haptic Enabled: {}", value);
}

void SettingsController::ApplyStored() {
  SetSoundsEnabled(SoundsOn());
  SetHapticEnabled(HapticOn());
  ApplyTextSize(TextSize());
  Core::Palette::colourSafe = ColourSafe();
}

bool SettingsController::SoundsOn() {
  return GameDataX::Get(Keys::SoundsOn);
}

bool SettingsController::HapticOn() {
  return GameDataX::Get(Keys::HapticOn);
}

bool SettingsController::SwitchSounds() {
  const bool on = !SoundsOn();
  GameDataX::Set(Keys::SoundsOn, on);
  if (auto* events = EventsAndAnalytics::Instance()) events->LogSoundSwitchedEvent(on);
  SetSoundsEnabled(on);
  return on;
}

bool SettingsController::SwitchHaptic() {
  const bool on = !HapticOn();
  GameDataX::Set(Keys::HapticOn, on);
  if (auto* events = EventsAndAnalytics::Instance()) events->LogHapticSwitchedEvent(on);
  SetHapticEnabled(on);
  return on;
}

int SettingsController::TextSize() {
  return NearestTextSize(GameDataX::Get(Keys::TextSize));
}

void SettingsController::SetTextSize(int percent) {
  GameDataX::Set(Keys::TextSize, NearestTextSize(percent));
  ApplyTextSize(TextSize());
}

bool SettingsController::ReducedMotion() {
  return GameDataX::Get(Keys::ReducedMotion);
}

void SettingsController::SetReducedMotion(bool value) {
  GameDataX::Set(Keys::ReducedMotion, value);
}

bool SettingsController::ColourSafe() {
  return GameDataX::Get(Keys::ColourSafe);
}

void SettingsController::SetColourSafe(bool value) {
  GameDataX::Set(Keys::ColourSafe, value);
  Core::Palette::colourSafe = value;
}

float SettingsController::MotionScale() {
  return ReducedMotion() ? kReducedMotionScale : 1.0f;
}
