// The sensitivity slider starts at the aiming sensitivity and sets it for the process.

#include <gtest/gtest.h>

#include "gameui/SensitivitySlider.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class SensitivitySliderTest : public EngineFixture {
 protected:
  // Sensitivity is a static value shared by the process, so it goes back to the default for later
  // tests.
  ~SensitivitySliderTest() override {
    GameDataX::Constants::Sensitivity = GameDataX::Constants::DefaultSensitivity;
  }
};

TEST_F(SensitivitySliderTest, StartsAtTheSensitivityAndMovingItSetsIt) {
  // Set before the build because the slider takes its starting value from here. It lies inside the
  // range below, so clamping does not alter it.
  GameDataX::Constants::Sensitivity = 2.5f;
  engine.Components().BeginBuild();
  GameObject& object = Create("Slider");
  auto& slider = object.AddComponent<ui::Slider>();
  slider.SetRange(0.5f, 6.0f);
  auto& text = Create("Value").AddComponent<ui::Text>();
  auto& sensitivity = object.AddComponent<SensitivitySlider>();
  sensitivity.slider = &slider;
  sensitivity.sliderValueText = &text;
  // The test does the wiring: a moved slider reaches the text and the sensitivity through this
  // listener alone.
  slider.onValueChanged.AddListener([&sensitivity](float) {
    sensitivity.UpdateValueText();
    sensitivity.UpdateSensitivity();
  });
  engine.Components().EndBuild();
  Step();
  EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
  EXPECT_EQ(text.GetText(), "Sensitivity: 2.50");
  slider.SetValue(4.125f);
  EXPECT_FLOAT_EQ(GameDataX::Constants::Sensitivity, 4.125f);
  // 4.125 is exact in binary and lies midway between two hundredths; formatting rounds the tie to
  // the even digit, giving 4.12.
  EXPECT_EQ(text.GetText(), "Sensitivity: 4.12");
}

}  // namespace
}  // namespace bp::test
