/*
 * Checks that the atlas packs rectangular blocks into square pages, copies their texels, opens
 * pages up to a limit and maps regions to texture coordinates. Add returns the region where the
 * block landed, or nothing when it cannot be placed, and page versions tell when texels changed.
 */
#include "platform/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace bp::text {
namespace {

bool Overlap(const AtlasRegion& a, const AtlasRegion& b) {
  // Edges that only touch do not overlap: a block at x 0 with width 5 and one at x 5 are
  // neighbours.
  return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

std::vector<std::uint8_t> Block(int width, int height, std::uint8_t value) {
  return std::vector<std::uint8_t>(static_cast<size_t>(width * height), value);
}

TEST(GlyphAtlas, PacksBlocksWithoutOverlapAndCopiesTheirTexels) {
  GlyphAtlas atlas(128, 4);
  std::vector<AtlasRegion> regions;
  for (int i = 0; i < 60; ++i) {
    const int width = 5 + i % 13;
    const int height = 8 + i % 9;
    // Each block is filled with its own value, 1 to 60, so a texel read back later tells which
    // block wrote it.
    const auto region =
        atlas.Add(width, height, Block(width, height, static_cast<std::uint8_t>(i + 1)), width);
    ASSERT_TRUE(region);
    regions.push_back(*region);
  }
  for (size_t i = 0; i < regions.size(); ++i) {
    const AtlasRegion& r = regions[i];
    EXPECT_LE(r.x + r.width, 128);
    EXPECT_LE(r.y + r.height, 128);
    const auto& pixels = atlas.Page(r.page).pixels;
    EXPECT_EQ(pixels[static_cast<size_t>(r.y * 128 + r.x)], i + 1);
    // The last texel of the last row would be wrong if rows were copied with the wrong stride.
    EXPECT_EQ(pixels[static_cast<size_t>((r.y + r.height - 1) * 128 + r.x + r.width - 1)], i + 1);
    for (size_t j = i + 1; j < regions.size(); ++j) EXPECT_FALSE(Overlap(r, regions[j]));
  }
}

TEST(GlyphAtlas, OpensPagesUntilItsLimitThenRefuses) {
  GlyphAtlas atlas(64, 2);
  // Two blocks of 40 need 80 texels in either direction, more than 64, so each page holds one and
  // the third Add finds no room.
  const auto block = Block(40, 40, 9);
  const auto first = atlas.Add(40, 40, block, 40);
  const auto second = atlas.Add(40, 40, block, 40);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->page, 0);
  EXPECT_EQ(second->page, 1);
  EXPECT_EQ(atlas.PageCount(), 2);
  EXPECT_FALSE(atlas.Add(40, 40, block, 40));
  EXPECT_FALSE(GlyphAtlas(64, 1).Add(64, 10, Block(64, 10, 1), 64));  // wider than a page
}

TEST(GlyphAtlas, VersionMovesOnlyWhenAPageChanges) {
  GlyphAtlas atlas(64, 2);
  const std::uint64_t start = atlas.Page(0).version;
  ASSERT_TRUE(atlas.Add(4, 4, Block(4, 4, 1), 4));
  EXPECT_GT(atlas.Page(0).version, start);
  const std::uint64_t after = atlas.Page(0).version;
  // A 4 by 4 block needs 16 texels and gets 4, so it is refused before the page is touched.
  EXPECT_FALSE(atlas.Add(4, 4, Block(2, 2, 1), 4));  // too few texels given
  EXPECT_EQ(atlas.Page(0).version, after);
}

TEST(GlyphAtlas, UvsAreNormalisedToThePage) {
  GlyphAtlas atlas(256, 1);
  // The region is page, x, y, width, height: 64 / 256 = 0.25 on the left and (64 + 32) / 256 =
  // 0.375 on the right.
  const UvRect uv = atlas.Uv({0, 64, 128, 32, 64});
  EXPECT_FLOAT_EQ(uv.u0, 0.25f);
  EXPECT_FLOAT_EQ(uv.v0, 0.5f);
  EXPECT_FLOAT_EQ(uv.u1, 0.375f);
  EXPECT_FLOAT_EQ(uv.v1, 0.75f);
}

}  // namespace
}  // namespace bp::text
