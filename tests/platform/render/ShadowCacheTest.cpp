/*
 * Checks when a shadow map has to be drawn again. The fixture builds a frame with one batch of two
 * sphere instances and shows it to the cache once, so each test starts with that frame already
 * remembered. A test then changes one thing in the frame and asks again. NeedsRedraw both compares
 * and remembers, so every call moves the baseline for the next one.
 */
#include "platform/render/ShadowCache.h"

#include <gtest/gtest.h>

#include "platform/render/Primitives.h"

namespace bp::test {
namespace {

class ShadowCacheTest : public ::testing::Test {
 protected:
  ShadowCacheTest() {
    frame.sun.shadowViewProjection = OrthographicProjection(30.0f, 30.0f, 0.1f, 200.0f);
    frame.shadowBatches.push_back({PrimitiveMesh(PrimitiveShape::Sphere).get(),
                                   nullptr,
                                   ShaderKind::Lit,
                                   false,
                                   {{Mat4{1.0f}}, {Mat4{2.0f}}}});
    EXPECT_TRUE(cache.NeedsRedraw(frame));
  }

  RenderFrame frame;
  ShadowCache cache;
};

TEST_F(ShadowCacheTest, KeepsTheMapWhileNothingInItMoves) {
  EXPECT_FALSE(cache.NeedsRedraw(frame));
  EXPECT_FALSE(cache.NeedsRedraw(frame));
}

TEST_F(ShadowCacheTest, DrawsAgainWhenACasterMoves) {
  frame.shadowBatches[0].instances[1].model[3].x += 0.01f;
  EXPECT_TRUE(cache.NeedsRedraw(frame));
  EXPECT_FALSE(cache.NeedsRedraw(frame));
}

TEST_F(ShadowCacheTest, DrawsAgainWhenTheSunsBoxMoves) {
  frame.sun.shadowViewProjection[3].y += 0.01f;
  EXPECT_TRUE(cache.NeedsRedraw(frame));
}

TEST_F(ShadowCacheTest, DrawsAgainWhenACasterComesOrGoesOrChangesShape) {
  frame.shadowBatches[0].instances.pop_back();
  EXPECT_TRUE(cache.NeedsRedraw(frame));
  // The batch still has its one remaining instance, so only the mesh pointer differs from the last
  // call.
  frame.shadowBatches[0].mesh = PrimitiveMesh(PrimitiveShape::Capsule).get();
  EXPECT_TRUE(cache.NeedsRedraw(frame));
  frame.shadowBatches.clear();
  EXPECT_TRUE(cache.NeedsRedraw(frame));
}

}  // namespace
}  // namespace bp::test
