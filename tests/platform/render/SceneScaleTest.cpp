#include "platform/render/SceneScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace bp {
namespace {

using enum SceneScaling;

struct Way {
  SceneScaling asked;
  const char* environment;
  bool software;
  bool scales;
};

class ScalesSceneTest : public ::testing::TestWithParam<Way> {};

TEST_P(ScalesSceneTest, FollowsTheRendererUnlessForced) {
  const Way& w = GetParam();
  EXPECT_EQ(ScalesScene(w.asked, w.environment, w.software), w.scales)
      << static_cast<int>(w.asked) << " / " << w.environment << " / " << w.software;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalesSceneTest,
    ::testing::Values(Way{Auto, "", true, true}, Way{Auto, "", false, false},
                      // The environment forces either way, in any case.
                      Way{Auto, "full", true, false}, Way{Auto, "SCALED", false, true},
                      Way{Auto, "auto", true, true},
                      // A word it does not know is ignored.
                      Way{Auto, "sharp", true, true}, Way{Auto, "sharp", false, false},
                      // The command line wins over the environment.
                      Way{Full, "scaled", true, false}, Way{Scaled, "full", false, true}));

TEST(ParseSceneScalingTest, KnowsTheThreeWaysOnly) {
  EXPECT_EQ(ParseSceneScaling("Full"), Full);
  EXPECT_EQ(ParseSceneScaling("scaled"), Scaled);
  EXPECT_EQ(ParseSceneScaling("AUTO"), Auto);
  EXPECT_EQ(ParseSceneScaling(""), std::nullopt);
  EXPECT_EQ(ParseSceneScaling("half"), std::nullopt);
}

TEST(ScaledSizeTest, RoundsAndKeepsAPixel) {
  struct Case {
    PixelSize window;
    float scale;
    PixelSize scaled;
  };
  for (const Case& c : {Case{{540, 1170}, 0.5f, {270, 585}}, Case{{540, 1170}, 0.65f, {351, 761}},
                        Case{{540, 1170}, 1.0f, {540, 1170}}, Case{{3, 1}, 0.1f, {1, 1}}}) {
    const PixelSize scaled = ScaledSize(c.window, c.scale);
    EXPECT_EQ(scaled.width, c.scaled.width) << c.scale;
    EXPECT_EQ(scaled.height, c.scaled.height) << c.scale;
  }
}

struct Seconds {
  const char* name;
  bool scales;
  int refreshRate;
  std::vector<double> workMs;  // what each frame of a second costs, second after second
  float scale;                 // after the last second
};

class SceneScaleControllerTest : public ::testing::TestWithParam<Seconds> {};

// Frames come at the display's rate, or as fast as their work lets them when slower.
void PlaySecond(SceneScaleController& controller, int refreshRate, double workMs) {
  const double period = std::max(workMs / 1000.0, 1.0 / refreshRate);
  const int frames = static_cast<int>(std::ceil(1.0 / period - 1e-9));
  for (int i = 0; i < frames; ++i) controller.AddFrame(workMs / 1000.0, period);
}

TEST_P(SceneScaleControllerTest, ChoosesEachSecondWhatHoldsTheRate) {
  const Seconds& r = GetParam();
  SceneScaleController controller(r.scales, r.refreshRate);
  for (const double ms : r.workMs) PlaySecond(controller, r.refreshRate, ms);
  EXPECT_FLOAT_EQ(controller.Scale(), r.scale);
}

// 60 Hz gives 16.7 ms a frame; a scaling run starts at three quarters.
INSTANTIATE_TEST_SUITE_P(
    Runs, SceneScaleControllerTest,
    ::testing::Values(Seconds{"StartsAtThreeQuarters", true, 60, {}, 0.75f},
                      Seconds{"AHeldRateKeepsTheScale", true, 60, {14.0, 14.0, 14.0}, 0.75f},
                      Seconds{"SpareTimeClimbsAStepASecond", true, 60, {8.0, 8.0}, 0.85f},
                      Seconds{"ClimbsNoFurtherThanFull", true, 60, std::vector<double>(8, 8.0),
                              1.0f},
                      // 17 ms misses: 15 steps times the root of 0.8 / 1.02 is 13.3, so 13.
                      Seconds{"AMissDropsToWhatFitsWithRoom", true, 60, {17.0}, 0.65f},
                      Seconds{"ABigMissDropsFurther", true, 60, {20.0}, 0.6f},
                      Seconds{"NeverBelowHalfTheHeight", true, 60, {100.0, 100.0}, 0.5f},
                      Seconds{"ClimbsBackWhenTheLoadEnds", true, 60, {100.0, 8.0, 8.0, 8.0}, 0.65f},
                      // 120 Hz leaves 8.3 ms: 10 ms, spare at 60 Hz, misses it.
                      Seconds{"TheDisplaysRateSetsTheBudget", true, 120, {10.0}, 0.6f},
                      Seconds{"AGpuStaysFull", false, 60, {100.0, 100.0}, 1.0f},
                      Seconds{"ForcedFullStaysFull", false, 60, {8.0}, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneScaleControllerTest, OnlyAWholeSecondDecides) {
  SceneScaleController controller(true, 60);
  for (int i = 0; i < 59; ++i) controller.AddFrame(0.1, 1.0 / 60);
  EXPECT_FLOAT_EQ(controller.Scale(), 0.75f);
  controller.AddFrame(0.1, 1.0 / 60);
  EXPECT_FLOAT_EQ(controller.Scale(), 0.5f);
}

}  // namespace
}  // namespace bp
