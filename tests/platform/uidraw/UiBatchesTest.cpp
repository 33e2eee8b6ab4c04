/*
 * Checks how a list of UI quads becomes GPU instances and the runs that are drawn together. Quads
 * keep their order, because later ones paint over earlier ones, and a run is cut where a glyph
 * needs another atlas page. Flat quads and sprites need no page, so they join whichever run is
 * open.
 */
#include "platform/render/UiBatches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bp::test {
namespace {

using ui::UiQuad;
using ui::UiTextureKind;

// One letter per quad: 'f' flat, '0'..'9' a glyph on that atlas page, 's' a sprite.
ui::UiDrawList ListOf(std::string_view quads) {
  ui::UiDrawList list;
  for (const char c : quads) {
    UiQuad quad;
    if (c >= '0' && c <= '9') quad.texture = {UiTextureKind::GlyphAtlas, std::uint32_t(c - '0')};
    if (c == 's') quad.texture = {UiTextureKind::Sprite, 3};
    list.quads.push_back(quad);
  }
  return list;
}

struct BatchCase {
  const char* name;
  const char* quads;
  int pageCount;
  std::vector<int> batchPages;  // the page of each run, -1 for none
  std::vector<std::size_t> batchSizes;
};

class UiBatchesTest : public ::testing::TestWithParam<BatchCase> {};

// Also checks that the batches are contiguous: each begins where the one before ended, and
// together they cover all the instances.
TEST_P(UiBatchesTest, SplitsRunsOnlyWhereThePageChanges) {
  const BatchCase& c = GetParam();
  std::vector<UiInstance> instances;
  std::vector<UiBatch> batches;
  BuildUiBatches(ListOf(c.quads), c.pageCount, instances, batches);
  std::vector<int> pages;
  std::vector<std::size_t> sizes;
  std::size_t next = 0;
  for (const UiBatch& batch : batches) {
    EXPECT_EQ(batch.first, next);
    next += batch.count;
    pages.push_back(batch.atlasPage);
    sizes.push_back(batch.count);
  }
  EXPECT_EQ(next, instances.size());
  EXPECT_EQ(pages, c.batchPages);
  EXPECT_EQ(sizes, c.batchSizes);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UiBatchesTest,
    ::testing::Values(BatchCase{"Empty", "", 1, {}, {}}, BatchCase{"FlatOnly", "fff", 1, {-1}, {3}},
                      BatchCase{"ShapesAndTextOfOnePage", "ff00f0ff", 1, {0}, {8}},
                      BatchCase{"APageChange", "f00f11f0", 2, {0, 1, 0}, {4, 3, 1}},
                      BatchCase{"SpritesDrawFlat", "s0s", 1, {0}, {3}},
                      BatchCase{"GlyphsOfMissingPagesAreDropped", "f0f1", 1, {0}, {3}},
                      BatchCase{"NoAtlasDropsEveryGlyph", "0f0", 0, {-1}, {1}}),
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
