// The settings applied to the engine: sound, vibration, text size and palette, from the
// store and from the switches, with stored values outside their range.

#include <gtest/gtest.h>

#include <functional>

#include "core/AudioManager.h"
#include "core/Palette.h"
#include "gameui/SettingsController.h"
#include "gameui/UIGroupController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/Haptics.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/UiService.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

namespace Keys = SettingsKeys;

// The settings live in static state across several classes, so each test gets its own empty store
// and the destructor puts the shared values back.
class SettingsControllerTest : public EngineFixture {
 protected:
  SettingsControllerTest() { GameDataX::SetStore(&store); }
  ~SettingsControllerTest() override {
    // Comes before the store is detached, because SetReducedMotion also writes its value to the
    // store.
    SettingsController::SetReducedMotion(false);
    GameDataX::SetStore(nullptr);
    Vibration::Enabled = true;
    Core::Palette::colourSafe = false;
  }
  MemorySettingsStore store;
};

TEST_F(SettingsControllerTest, SoundOffSilencesAndPausesEverythingAndOnRestoresBoth) {
  AudioListener::SetVolume(0.4f);  // halfway through a fade: on must mean 1, not the old value
  SettingsController::SetSoundsEnabled(false);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
  EXPECT_TRUE(AudioListener::Paused());
  SettingsController::SetSoundsEnabled(true);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
  EXPECT_FALSE(AudioListener::Paused());
  EXPECT_EQ(log->Count("[SettingsController] Sounds Enabled: true"), 1);
}

TEST_F(SettingsControllerTest, TheSwitchesFlipTheStoreAndTheEngineTogether) {
  auto& haptics = engine.AddService<HapticsService>();
  // Holds a reference to the backend's list, so later rumbles show up without asking again. The
  // cast throws if the backend is of another type.
  const auto& shakes = dynamic_cast<NullHaptics&>(haptics.Backend()).Impacts();
  // The switch returns the new state. Nothing is stored yet and sound counts as on, so the first
  // flip turns it off.
  EXPECT_FALSE(SettingsController::SwitchSounds());
  // The fallback of -1 tells a written 0 apart from a key that was not written at all.
  EXPECT_EQ(store.GetInt("settings_isSoundsOn", -1), 0);
  EXPECT_TRUE(AudioListener::Paused());
  EXPECT_FALSE(SettingsController::SwitchHaptic());
  EXPECT_EQ(store.GetInt("settings_isHapticOn", -1), 0);
  Vibration::VibrateHeavy();
  EXPECT_TRUE(shakes.empty()) << "vibration off stops every rumble";
  EXPECT_TRUE(SettingsController::SwitchSounds());
  EXPECT_TRUE(SettingsController::SwitchHaptic());
  // The count of one shows both that vibration is back and that the heavy rumble was dropped, not
  // saved for later.
  Vibration::VibrateLight();
  EXPECT_EQ(shakes.size(), 1u);
  EXPECT_FALSE(AudioListener::Paused());
}

TEST_F(SettingsControllerTest, EveryStartAppliesWhatIsStored) {
  store.SetInt("settings_isSoundsOn", 0);
  store.SetInt("settings_isHapticOn", 0);
  store.SetInt("settings_textSize", 125);
  store.SetInt("settings_isColourSafe", 1);
  // The values above go straight into the store, so the engine learns of them through this call
  // alone. A stored size is a percentage: 125 becomes a scale of 1.25.
  SettingsController::ApplyStored();
  EXPECT_TRUE(AudioListener::Paused());
  EXPECT_FALSE(Vibration::Enabled);
  EXPECT_FLOAT_EQ(ui::Ui().TextScale(), 1.25f);
  // Compares addresses, so the current palette must be the colour-safe object itself and not
  // merely one with equal colours.
  EXPECT_EQ(&Core::Palette::Current(), &Core::Palette::ColourSafe());
}

TEST_F(SettingsControllerTest, AStoredTextSizeOutsideItsStepsReadsAsTheNearestOneWarnedOnce) {
  struct Case {
    int stored;
    int read;
  };
  // The steps are 100, 125 and 150, with midpoints at 112.5 and 137.5. That puts 112 at 100, 113
  // at 125 and 140 at 150, while 400 and -3 stop at the ends.
  for (const Case& c : {Case{400, 150}, Case{-3, 100}, Case{112, 100}, Case{113, 125},
                        Case{140, 150}, Case{125, 125}}) {
    SCOPED_TRACE(c.stored);
    store.SetInt("settings_textSize", c.stored);
    EXPECT_EQ(SettingsController::TextSize(), c.read);
    EXPECT_EQ(SettingsController::TextSize(), c.read);
  }
  // The setter rounds before it stores: 130 is 5 from 125 and 20 from 150, so the store receives
  // 125.
  SettingsController::SetTextSize(130);
  EXPECT_EQ(store.GetInt("settings_textSize", 0), 125);
  EXPECT_FLOAT_EQ(ui::Ui().TextScale(), 1.25f);
  // Five of the stored values were off the steps and each was read twice, yet the store warns a
  // single time for the key.
  EXPECT_EQ(log->Count(LogLevel::Warning, "settings_textSize"), 1);
}

TEST_F(SettingsControllerTest, ReducedMotionShortensWhatMoves) {
  EXPECT_FLOAT_EQ(UIGroupController::FadeSeconds(), UIGroupController::kFadeSeconds);
  SettingsController::SetReducedMotion(true);
  EXPECT_EQ(store.GetInt("settings_isReducedMotion", -1), 1);
  EXPECT_FLOAT_EQ(SettingsController::MotionScale(), SettingsController::kReducedMotionScale);
  // The group fade follows the motion scale without being told, so it must read the scale whenever
  // it is asked for its length.
  EXPECT_FLOAT_EQ(UIGroupController::FadeSeconds(),
                  UIGroupController::kFadeSeconds * SettingsController::kReducedMotionScale);
  // The next start takes it from the store.
  store.SetInt("settings_isReducedMotion", 0);
  // Writing to the store alone leaves the running scale as it was; applying the stored settings
  // brings it back to 1.
  SettingsController::ApplyStored();
  EXPECT_FLOAT_EQ(SettingsController::MotionScale(), 1.0f);
}

TEST_F(SettingsControllerTest, StoredSwitchesReadByTheStoresRules) {
  struct Case {
    const char* what;
    std::function<void()> store;
    bool on;
    int warnings;
  };
  // A number other than 1 is a valid "off" and stays silent. A text cannot be read as a number, so
  // it counts as absent, which means on, and warns.
  const Case cases[] = {
      {"absent: on", [] {}, true, 0},
      {"0: off", [this] { store.SetInt("settings_isSoundsOn", 0); }, false, 0},
      {"7: only 1 is on", [this] { store.SetInt("settings_isSoundsOn", 7); }, false, 0},
      {"a text: the absent value", [this] { store.SetString("settings_isSoundsOn", "yes"); }, true,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order matters: the key is removed, the store attached anew to reset its warnings, and
    // the log emptied before the row writes its value. Otherwise a row would inherit the value or
    // the warning of the row before.
    store.DeleteKey("settings_isSoundsOn");
    GameDataX::SetStore(&store);  // a fresh store warns afresh
    log.Sink().Clear();
    c.store();
    EXPECT_EQ(SettingsController::SoundsOn(), c.on);
    // Read a second time to show that the warning is not repeated.
    EXPECT_EQ(SettingsController::SoundsOn(), c.on);
    EXPECT_EQ(log->Count(LogLevel::Warning, "settings_isSoundsOn"), c.warnings);
  }
}

}  // namespace
}  // namespace bp::test
