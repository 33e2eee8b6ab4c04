/*
 * A setting is written to the GameDataX store under its key, then pushed into what uses it: the
 * audio listener, the vibration flag, the text scale, the palette flag or the cached motion flag.
 * ApplyStored runs the second step alone for all of them. SetSoundsEnabled and SetHapticEnabled
 * touch no store, so a lasting change of either goes through SwitchSounds or SwitchHaptic.
 */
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

// A size replaces the current best only when strictly closer: 137 is 37 from 100, 12 from 125 and
// 13 from 150, so it gives 125. Anything below 100 gives 100, anything above 150 gives 150.
int NearestTextSize(int percent) {
  int nearest = SettingsController::kTextSizes[0];
  for (const int size : SettingsController::kTextSizes) {
    if (std::abs(size - percent) < std::abs(nearest - percent)) nearest = size;
  }
  return nearest;
}

// Stores the opposite of the switch, reports the new value, then applies it.
bool Switch(const Keys::Key<bool>& key, void (EventsAndAnalytics::*report)(bool),
            void (*apply)(bool)) {
  const bool on = !GameDataX::Get(key);
  GameDataX::Set(key, on);
  // Without an analytics instance the report is skipped, and the switch still takes effect.
  if (auto* events = EventsAndAnalytics::Instance()) (events->*report)(on);
  apply(on);
  return on;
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
  reducedMotionApplied = ReducedMotion();
}

bool SettingsController::SoundsOn() {
  return GameDataX::Get(Keys::SoundsOn);
}

bool SettingsController::HapticOn() {
  return GameDataX::Get(Keys::HapticOn);
}

bool SettingsController::SwitchSounds() {
  return Switch(Keys::SoundsOn, &EventsAndAnalytics::LogSoundSwitchedEvent, &SetSoundsEnabled);
}

bool SettingsController::SwitchHaptic() {
  return Switch(Keys::HapticOn, &EventsAndAnalytics::LogHapticSwitchedEvent, &SetHapticEnabled);
}

int SettingsController::TextSize() {
  // Snapped on reading too, so a stored number outside kTextSizes never reaches the scale or the
  // buttons.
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
  reducedMotionApplied = value;
}

bool SettingsController::ColourSafe() {
  return GameDataX::Get(Keys::ColourSafe);
}

void SettingsController::SetColourSafe(bool value) {
  GameDataX::Set(Keys::ColourSafe, value);
  Core::Palette::colourSafe = value;
}

float SettingsController::MotionScale() {
  // With reduced motion a 0.25 s fade takes 0.075 s.
  return reducedMotionApplied ? kReducedMotionScale : 1.0f;
}
