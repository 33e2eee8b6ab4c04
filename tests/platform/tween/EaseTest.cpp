/*
 * Checks the easing curves through Evaluate, which maps progress to an eased value. One test runs
 * the whole kAll table to pin both ends, another compares chosen curves with fixed values, and a
 * third checks that in-out curves mirror themselves. SCOPED_TRACE names the curve in each loop, so
 * a failure tells which one broke.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace bp::tween {
namespace {

// The endpoint test covers only what is listed here, so a new curve needs an entry.
constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,    Ease::InOutSine,
                         Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,
                         Ease::OutCubic,   Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
                         Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,   Ease::InOutQuint,
                         Ease::InExpo,     Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
                         Ease::OutCirc,    Ease::InOutCirc,  Ease::InBack,     Ease::OutBack,
                         Ease::InOutBack,  Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
                         Ease::InBounce,   Ease::OutBounce,  Ease::InOutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease ease : kAll) {
    SCOPED_TRACE(std::string(ToString(ease)));
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-4f);
    // Progress outside 0 to 1 counts as the nearer end, so -3 gives 0 and 4 gives 1.
    EXPECT_NEAR(Evaluate(ease, -3.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(Evaluate(ease, 4.0f), 1.0f, 1e-4f);
  }
}

TEST(Ease, KnownValuesInBetween) {
  struct Case {
    Ease ease;
    float progress;
    float expected;
  };
  // Out curves mirror in curves as 1 - in(1 - t): InCubic gives 0.5^3 = 0.125 and OutCubic 0.875.
  // InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. Back and elastic curves leave the range 0 to 1 on
  // the way, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},    {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutElastic, 0.1f, 1.25f},    {Ease::InElastic, 0.9f, -0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.ease)));
    EXPECT_NEAR(Evaluate(c.ease, c.progress), c.expected, 1e-4f);
  }
}

TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
  for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                    Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce}) {
    SCOPED_TRACE(std::string(ToString(ease)));
    for (float t : {0.1f, 0.25f, 0.4f}) {
      EXPECT_NEAR(Evaluate(ease, t) + Evaluate(ease, 1.0f - t), 1.0f, 1e-4f);
    }
  }
}

}  // namespace
}  // namespace bp::tween
