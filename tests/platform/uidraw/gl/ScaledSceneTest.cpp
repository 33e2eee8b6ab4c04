// A scene drawn at half the frame's size and stretched to it, the UI over it at full size.

#include <gtest/gtest.h>

#include <cstdlib>

#include "UiGlFixture.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Png.h"
#include "platform/ui/Text.h"

namespace bp::test {
namespace {

const ui::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class ScaledSceneTest : public UiGlFixture {
 protected:
  void SetUp() override {
    UiGlFixture::SetUp();
    if (IsSkipped()) return;
    GameObject& eye = Create("Camera");
    eye.SetTag(Camera::kMainCameraTag);
    auto& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClear::SolidColor;
    camera.backgroundColor = Color::Black();
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    // A tilted white box on the right half: its edges are what scaling softens.
    GameObject& box = Create("Box");
    AddPrimitive(box, PrimitiveShape::Box, Color::White());
    box.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    box.GetTransform().SetRotation(Euler(0.0f, 0.0f, 20.0f));
    box.GetTransform().SetLocalScale({3.0f, 5.0f, 1.0f});
    // Over the black left half: a bar one pixel wide and a line of text.
    Img(*canvas, {20, 40}, {1, 300}, kRed);
    ui::Text& text = Element(*canvas, {30, 200}, {90, 60}).AddComponent<ui::Text>();
    text.SetText("Play");
  }

  Image DrawAt(float scale) {
    service->SetSceneScale(scale);
    Image image = DrawFrame();
    if (const char* folder = std::getenv("BP_SCALED_TEST_PNG"))
      WritePng(std::string(folder) + "/scale-" + std::to_string(scale) + ".png", image);
    return image;
  }

  static int Difference(Color a, Color b) {
    return static_cast<int>(255.0f *
                            (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)));
  }
};

TEST_F(ScaledSceneTest, TheUiKeepsEveryPixelWhileTheSceneIsDrawnSmaller) {
  const Image full = DrawAt(1.0f);
  const Image half = DrawAt(0.5f);
  ASSERT_EQ(half.width, full.width);
  ASSERT_EQ(half.height, full.height);
  // The UI's half of the frame, bar and text, is the same to the pixel.
  int uiDifferences = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth / 3; ++x)
      uiDifferences += Difference(PixelAt(full, x, y), PixelAt(half, x, y)) > 3;
  EXPECT_EQ(uiDifferences, 0);
  EXPECT_TRUE(IsRed(PixelAt(half, 20, 100)));
  EXPECT_TRUE(IsBackground(PixelAt(half, 21, 100)));
  // The box is there in both, its inside the same white, its edges softer.
  EXPECT_LT(Difference(PixelAt(full, 140, 195), PixelAt(half, 140, 195)), 6);
  int sceneDifferences = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = kWidth / 3; x < kWidth; ++x)
      sceneDifferences += Difference(PixelAt(full, x, y), PixelAt(half, x, y)) > 24;
  EXPECT_GT(sceneDifferences, 0);
  EXPECT_LT(sceneDifferences, kWidth * kHeight / 20);
}

}  // namespace
}  // namespace bp::test
