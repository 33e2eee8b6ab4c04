#include "platform/app/FrameSizeCheck.h"

#include <gtest/gtest.h>

namespace bp::test {
namespace {

// A GPU whose memory holds frames of up to 100 million pixels, below its 16384 limit.
bool FitsInMemory(PixelSize size) {
  return static_cast<long long>(size.width) * size.height <= 100'000'000;
}

constexpr PixelSize kLimits{16384, 16384};

TEST(FrameSizeCheckTest, ASizeWithinLimitsAndMemoryIsTaken) {
  std::string error;
  EXPECT_TRUE(CheckFrameSize(FitsInMemory, kLimits, {10000, 10000}, error));
  EXPECT_TRUE(error.empty());
}

TEST(FrameSizeCheckTest, BeyondTheLimitsTheLargestIsNamedWithoutTrying) {
  int tries = 0;
  const auto counted = [&](PixelSize size) {
    ++tries;
    return FitsInMemory(size);
  };
  std::string error;
  EXPECT_FALSE(CheckFrameSize(counted, kLimits, {20000, 100}, error));
  EXPECT_EQ(error,
            "frames of 20000x100 are more than this GPU can draw; its largest is 16384x16384");
  EXPECT_EQ(tries, 0);
}

// Within the limits but beyond memory: a frame of the same shape it can draw is named.
TEST(FrameSizeCheckTest, BeyondMemoryASmallerFrameOfTheSameShapeIsNamed) {
  std::string error;
  EXPECT_FALSE(CheckFrameSize(FitsInMemory, kLimits, {12000, 12000}, error));
  EXPECT_EQ(error, "frames of 12000x12000 are more than this GPU can draw; it can draw 9720x9720");
  EXPECT_FALSE(CheckFrameSize([](PixelSize) { return false; }, kLimits, {800, 600}, error));
  EXPECT_EQ(error, "this GPU cannot draw frames of 800x600, nor any smaller ones");
}

}  // namespace
}  // namespace bp::test
