#include <gtest/gtest.h>

#include "platform/anim/AnimationCurve.h"

namespace bp {
namespace {

TEST(AnimationCurveTest, EvaluatesHermiteBetweenKeysAndClampsOutside) {
  // 0 → 1 over one second leaving with slope 2, arriving flat.
  const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  struct Case {
    float time;
    float value;  // h00·0 + h10·2 + h01·1 at s = time
  };
  const Case cases[] = {
      {-1.0f, 0.0f},    {0.0f, 0.0f}, {0.25f, 0.4375f}, {0.5f, 0.75f},
      {0.75f, 0.9375f}, {1.0f, 1.0f}, {5.0f, 1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(AnimationCurveTest, TangentsScaleWithTheSpanBetweenKeys) {
  // A straight line stays straight whatever the spacing of its keys.
  const AnimationCurve line = AnimationCurve::Linear(2.0f, 10.0f, 6.0f, 30.0f);
  for (float t = 2.0f; t <= 6.0f; t += 0.5f)
    EXPECT_NEAR(line.Evaluate(t), 10.0f + 5.0f * (t - 2.0f), 1e-4f);
}

TEST(AnimationCurveTest, SmoothPassesThroughItsPointsAndEmptyIsZero) {
  const AnimationCurve smooth = AnimationCurve::Smooth({{0.0f, 0.0f}, {1.0f, 4.0f}, {3.0f, -2.0f}});
  EXPECT_FLOAT_EQ(smooth.Evaluate(1.0f), 4.0f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(3.0f), -2.0f);
  EXPECT_EQ(smooth.Keys()[1].inTangent, -2.0f / 3.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

}  // namespace
}  // namespace bp
