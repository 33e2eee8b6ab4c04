#include "content/characters/ClothesPatterns.h"

#include <gtest/gtest.h>

#include <array>

namespace content::patterns {
namespace {

std::array<std::uint8_t, 4> TexelOf(const bp::Texture& atlas, int x, int y) {
  const auto at = static_cast<std::size_t>((y * atlas.Width() + x) * 4);
  const auto& p = atlas.Pixels();
  return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

// Three prints fill a 2 x 2 grid of tiles, row by row from the bottom left; each region
// reads its own tile's texels where the print put them.
TEST(PackPrintsTest, EachPrintKeepsItsTexelsInItsOwnTile) {
  const Print prints[] = {Solid(bp::Color::Hex(0xFF0000)),
                          Halves(bp::Color::Hex(0x00FF00), bp::Color::Hex(0x0000FF)),
                          Solid(bp::Color::Hex(0xFFFFFF))};
  const std::vector<bp::TexturePtr> regions = PackPrints(prints);
  ASSERT_EQ(regions.size(), 3u);
  const bp::Texture& atlas = regions[0]->Source();
  EXPECT_EQ(atlas.Width(), 2 * kPrintSize);
  EXPECT_EQ(atlas.Height(), 2 * kPrintSize);
  for (const auto& region : regions) EXPECT_EQ(&region->Source(), &atlas);
  EXPECT_EQ(regions[1]->UvRect(), bp::Vec4(0.5f, 0.0f, 0.5f, 0.5f));
  EXPECT_EQ(regions[2]->UvRect(), bp::Vec4(0.0f, 0.5f, 0.5f, 0.5f));

  using Rgba = std::array<std::uint8_t, 4>;
  EXPECT_EQ(TexelOf(atlas, kPrintSize - 1, kPrintSize - 1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(TexelOf(atlas, kPrintSize, 0), (Rgba{0, 0, 255, 255}));  // the lower half
  EXPECT_EQ(TexelOf(atlas, 2 * kPrintSize - 1, kPrintSize - 1), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(TexelOf(atlas, 0, kPrintSize), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(TexelOf(atlas, kPrintSize, kPrintSize), (Rgba{0, 0, 0, 0}));  // no fourth print
}

}  // namespace
}  // namespace content::patterns
