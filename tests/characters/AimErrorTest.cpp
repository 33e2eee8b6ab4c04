#include <gtest/gtest.h>

#include <string>

#include "characters/AimError.h"

namespace {

struct AimCase {
  const char* what;
  AimErrorInputs in;
  float error;
};

class AimErrorTest : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimErrorTest, ShrinksWithTheDistanceTermAndIsCappedBelowZero) {
  EXPECT_NEAR(AimErrorX(GetParam().in), GetParam().error, 1e-4f);
}

// With a 35 m map, mapLength / 60 = 0.58333; an offset of 0.58333 + 0.6 leaves 0.6 to divide.
constexpr float kOffset = 35.0f / 60.0f + 0.6f;

INSTANTIATE_TEST_SUITE_P(
    Terms, AimErrorTest,
    ::testing::Values(
        // d = 2: half the size.
        AimCase{"fresh_shooter", {.offsetY = kOffset}, 0.3f},
        AimCase{"other_side", {.offsetY = kOffset, .towardsPlusX = false}, -0.3f},
        // d = 2 + 6 / 6 * 2.5 = 4.5 after six seconds (T = 6).
        AimCase{"six_seconds_in", {.offsetY = kOffset, .shootingTimer = 6.0f}, 0.6f / 4.5f},
        // d = 2 - 2 = 0: the negative branch, divided by 1.
        AimCase{"term_exactly_zero", {.offsetY = kOffset, .killsThisRound = 2}, 0.6f},
        AimCase{"term_below_zero", {.offsetY = kOffset, .reviveCount = 3}, 0.6f},
        AimCase{"struggling_player", {.offsetY = kOffset, .struggling = true}, 0.6f}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
