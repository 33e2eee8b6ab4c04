#include <cstdlib>

#include "platform/render/MeshRenderer.h"
#include "platform/render/Sun.h"
#include "support/GlFixture.h"

namespace bp::test {
namespace {

// A box and a ball over the ground, drawn with one sample a pixel and the edge filter.
class EdgeFilterTest : public GlFixture {
 protected:
  EdgeFilterTest() {
    rendererOptions = {.offscreen = true, .samples = 4, .antialiasing = Antialiasing::EdgeFilter};
  }

  void SetUp() override {
    GlFixture::SetUp();
    if (IsSkipped()) return;
    GameObject& eye = Create("Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>();
    eye.GetTransform().SetPosition({0.0f, 6.0f, -10.0f});
    eye.GetTransform().LookAt({0.0f, 0.0f, 2.0f});
    Create("Sun").AddComponent<Sun>();
    GameObject& ground = Create("Ground");
    AddPrimitive(ground, PrimitiveShape::Plane, Color::Hex(0x7BC96F));
    ground.GetTransform().SetLocalScale({40.0f, 1.0f, 40.0f});
    GameObject& box = Create("Box");
    AddPrimitive(box, PrimitiveShape::Box, Color::Hex(0xE8473C));
    box.GetTransform().SetPosition({-1.5f, 1.0f, 2.0f});
    box.GetTransform().SetRotation(Euler(0.0f, 25.0f, 10.0f));
    box.GetTransform().SetLocalScale(Vec3{2.0f});
    GameObject& ball = Create("Ball");
    AddPrimitive(ball, PrimitiveShape::Sphere, Color::Hex(0x3C7BE8));
    ball.GetTransform().SetPosition({2.0f, 1.0f, 2.0f});
    ball.GetTransform().SetLocalScale(Vec3{2.0f});
  }

  // The same frame again, without any smoothing.
  Image DrawSharp() {
    std::string error;
    auto sharp = GlRenderer::Create(
        {.offscreen = true, .samples = 0, .antialiasing = Antialiasing::Multisample}, error);
    EXPECT_NE(sharp, nullptr) << error;
    Image image;
    if (!sharp) return image;
    sharp->Draw(service->LastFrame());
    EXPECT_TRUE(sharp->ReadPixels(image));
    return image;
  }
};

// Whether pixel (x, y) of `a` and pixel (x + dx, y + dy) of `b` match, give or take a step.
bool SamePixel(const Image& a, const Image& b, int x, int y, int dx = 0, int dy = 0) {
  const auto at = static_cast<std::size_t>((y * a.width + x) * 4);
  const auto other = static_cast<std::size_t>(((y + dy) * b.width + x + dx) * 4);
  for (std::size_t c = 0; c < 3; ++c)
    if (std::abs(a.rgba[at + c] - b.rgba[other + c]) > 1) return false;
  return true;
}

// Whether the pixel and its eight neighbours have one colour.
bool Flat(const Image& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (!SamePixel(image, image, x, y, dx, dy)) return false;
  return true;
}

TEST_F(EdgeFilterTest, BlendsSilhouettesAndLeavesFlatAreasAlone) {
  const Image filtered = DrawFrame();
  const Image sharp = DrawSharp();
  ASSERT_EQ(filtered.rgba.size(), sharp.rgba.size());
  int blended = 0;
  int blurredFlat = 0;
  for (int y = 1; y + 1 < sharp.height; ++y)
    for (int x = 1; x + 1 < sharp.width; ++x) {
      if (SamePixel(filtered, sharp, x, y)) continue;
      ++blended;
      if (Flat(sharp, x, y)) ++blurredFlat;
    }
  EXPECT_GT(blended, 100) << "the silhouettes were left hard";
  EXPECT_EQ(blurredFlat, 0);
}

}  // namespace
}  // namespace bp::test
