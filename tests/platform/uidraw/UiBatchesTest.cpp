#include "platform/render/UiBatches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bp::test {
namespace {

using ui::UiQuad;
using ui::UiTextureKind;

// One letter per quad, 10 px square: 'f' flat, '0'..'9' a glyph on that atlas page, 's' a
// sprite, 'r' a rounded rectangle, 'p' a partial fill; 'F' and 'R' are a flat quad and a
// rounded rectangle of 200 px square.
ui::UiDrawList ListOf(std::string_view quads) {
  ui::UiDrawList list;
  for (const char c : quads) {
    UiQuad quad;
    const float side = c == 'F' || c == 'R' ? 200.0f : 10.0f;
    quad.corners = {Vec2(0, 0), Vec2(side, 0), Vec2(side, side), Vec2(0, side)};
    if (c >= '0' && c <= '9') quad.texture = {UiTextureKind::GlyphAtlas, std::uint32_t(c - '0')};
    if (c == 's') quad.texture = {UiTextureKind::Sprite, 3};
    if (c == 'r' || c == 'R') quad.shape = ui::UiShape::RoundedRectangle;
    if (c == 'p') quad.fill = {ui::FillMethod::Radial360, 0.5f, 0, true};
    list.quads.push_back(quad);
  }
  return list;
}

constexpr unsigned kS = kUiShapes;
constexpr unsigned kG = kUiGlyphs;
constexpr unsigned kP = kUiFills;

struct BatchCase {
  const char* name;
  const char* quads;
  int pageCount;
  std::vector<int> batchPages;  // the page of each run, -1 for none
  std::vector<std::size_t> batchSizes;
  std::vector<unsigned> batchFeatures;
};

class UiBatchesTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(UiBatchesTest, SplitsRunsWhereThePageOrALargeQuadsShadingChanges) {
  const BatchCase& c = GetParam();
  std::vector<UiInstance> instances;
  std::vector<UiBatch> batches;
  BuildUiBatches(ListOf(c.quads), c.pageCount, instances, batches);
  std::vector<int> pages;
  std::vector<std::size_t> sizes;
  std::vector<unsigned> features;
  std::size_t next = 0;
  for (const UiBatch& batch : batches) {
    EXPECT_EQ(batch.first, next);
    next += batch.count;
    pages.push_back(batch.atlasPage);
    sizes.push_back(batch.count);
    features.push_back(batch.features);
  }
  EXPECT_EQ(next, instances.size());
  EXPECT_EQ(pages, c.batchPages);
  EXPECT_EQ(sizes, c.batchSizes);
  EXPECT_EQ(features, c.batchFeatures);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UiBatchesTest,
    ::testing::Values(
        BatchCase{"Empty", "", 1, {}, {}, {}}, BatchCase{"FlatOnly", "fff", 1, {-1}, {3}, {0}},
        BatchCase{"ShapesAndTextOfOnePage", "ff00f0ff", 1, {0}, {8}, {kG}},
        BatchCase{"APageChange", "f00f11f0", 2, {0, 1, 0}, {4, 3, 1}, {kG, kG, kG}},
        BatchCase{"SpritesDrawFlat", "s0s", 1, {0}, {3}, {kG}},
        BatchCase{"GlyphsOfMissingPagesAreDropped", "f0f1", 1, {0}, {3}, {kG}},
        BatchCase{"NoAtlasDropsEveryGlyph", "0f0", 0, {-1}, {1}, {0}},
        // Small quads of every kind share one program that does all they need.
        BatchCase{"SmallQuadsShareTheMostTheyNeed", "r0pf", 1, {0}, {4}, {kS | kG | kP}},
        // A large plain quad pays for no glyph or fill shading, nor makes others pay for it.
        BatchCase{"ALargeFlatQuadRunsAlone", "0F0", 1, {0, -1, 0}, {1, 1, 1}, {kG, 0, kG}},
        BatchCase{"SmallerNeedsRideAlongWithALargeQuad", "Rfr", 1, {-1}, {3}, {kS}},
        BatchCase{"ALargeQuadTakesOverSmallOnesOfLess", "ffR", 1, {-1}, {3}, {kS}},
        BatchCase{"MoreThanALargeRunDoesStartsAnother",
                  "Rp0R",
                  1,
                  {-1, 0, -1},
                  {1, 2, 1},
                  {kS, kG | kP, kS}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UiInstanceTest, CornersGoInStripOrderAndModesFollowTheTexture) {
  UiQuad quad;
  quad.corners = {Vec2(1, 2), Vec2(3, 4), Vec2(5, 6), Vec2(7, 8)};
  quad.shape = ui::UiShape::Circle;
  quad.fill = {ui::FillMethod::Radial90, 0.25f, 2, false};
  quad.texture = {UiTextureKind::GlyphAtlas, 0};
  quad.edge = 0.4f;
  ui::UiDrawList list;
  list.quads = {quad};
  std::vector<UiInstance> instances;
  std::vector<UiBatch> batches;
  BuildUiBatches(list, 1, instances, batches);
  ASSERT_EQ(instances.size(), 1u);
  const UiInstance& instance = instances[0];
  // Bottom-left, bottom-right, then top-left, top-right.
  EXPECT_EQ(instance.corners01, Vec4(1, 2, 3, 4));
  // The quad lists its corners going round, but a strip joins each new vertex to the two before
  // it. Corner 3 therefore comes before corner 2, or the triangles would fold over each other.
  EXPECT_EQ(instance.corners32, Vec4(7, 8, 5, 6));
  EXPECT_EQ(instance.shape.w, 2.0f);
  EXPECT_EQ(instance.fill, Vec4(3.0f, 0.25f, 2.0f, 0.0f));
  EXPECT_EQ(instance.look, Vec2(1.0f, 0.4f));
}

}  // namespace
}  // namespace bp::test
