#pragma once
// The GL render fixture with a canvas of one unit per pixel over its frame, a black
// background (no camera) and texts laid out in the Noto fonts named by file.

#include "../TestFontLoader.h"
#include "support/GlFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiService.h"

namespace bp::test {

class UiGlFixture : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    if (IsSkipped()) return;
    ui::Ui().SetTextLayouter(std::make_shared<ui::SdfTextLayouter>(ui::test::LoadNotoFonts));
    canvas = &Create("Canvas");
    canvas->AddComponent<ui::Canvas>().SetReferenceResolution({kWidth, kHeight});
  }

  // An element whose rect is `min`..`min + size` in its parent, in pixels from the bottom left.
  GameObject& Element(GameObject& parent, Vec2 min, Vec2 size) {
    return ui::CreateElement(*scene, parent, {min, min + size});
  }
  ui::Image& Img(GameObject& parent, Vec2 min, Vec2 size, ui::Color color) {
    auto& image = Element(parent, min, size).AddComponent<ui::Image>();
    image.SetColor(color);
    return image;
  }

  // The pixel at a screen point (origin bottom left, as the UI counts).
  static Color PixelAt(const Image& image, int x, int y) {
    return image.At(x, image.height - 1 - y);
  }
  static bool IsBackground(Color c) { return c.r + c.g + c.b < 0.02f; }
  static bool IsRed(Color c) { return c.r > 0.98f && c.g + c.b < 0.02f; }

  GameObject* canvas = nullptr;
};

}  // namespace bp::test
