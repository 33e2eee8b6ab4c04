#pragma once
// The player's settings applied to the engine: sound, vibration and the accessibility
// choices. Everything is stored (progress/SettingsKeys.h) and applied again from the store
// at every start, so the engine never disagrees with what the settings screen shows.
//
// Sound off sets the master volume to 0 and pauses every voice, new ones included; an
// advertisement that restores the volume afterwards stays silent, since the pause holds.

class SettingsController {
 public:
  static void SetSoundsEnabled(bool value);
  static void SetHapticEnabled(bool value);
  // Every stored setting, applied at once.
  static void ApplyStored();

  // The switches as the menu and the settings screen flip them: the stored value turned
  // over, reported to analytics and applied. Return the new value.
  static bool SwitchSounds();
  static bool SwitchHaptic();
  static bool SoundsOn();
  static bool HapticOn();

  // Text size in percent, one of kTextSizes; another value snaps to the nearest.
  static constexpr int kTextSizes[] = {100, 125, 150};
  static int TextSize();
  static void SetTextSize(int percent);
  // No slow pulsing and short fades; see MotionScale.
  static bool ReducedMotion();
  static void SetReducedMotion(bool value);
  // The palette that does not lean on telling red from green (core/Palette.h).
  static bool ColourSafe();
  static void SetColourSafe(bool value);

  // What the durations of fades and transitions are multiplied by: 1, or kReducedMotionScale
  // with reduced motion. Read from what was last applied, not the store, so it costs nothing
  // and works before a store exists.
  static float MotionScale();
  static constexpr float kReducedMotionScale = 0.3f;

 private:
  static inline bool reducedMotionApplied = false;
};
