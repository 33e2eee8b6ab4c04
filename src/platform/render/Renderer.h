#pragma once
// A rendering backend. The GL backend draws with the current GL context; the null
// backend draws nothing (headless runs, tests of game logic).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace bp::text {
class GlyphAtlas;
}
namespace bp::ui {
struct UiDrawList;
}

namespace bp {

// RGBA8 pixels, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel at (x, y) counted from the top left.
  Color At(int x, int y) const;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual std::string_view Name() const = 0;
  // False when frames need not be gathered at all (the null backend).
  virtual bool DrawsFrames() const = 0;
  virtual void Draw(const RenderFrame& frame) = 0;
  // Draws the UI over the frame just drawn, after post-processing, in screen pixels.
  // Glyph quads sample `atlas`; without one they are skipped.
  virtual void DrawUi(const ui::UiDrawList& list, const text::GlyphAtlas* atlas) = 0;
  virtual RenderStats LastStats() const = 0;
  // The last drawn frame; false when there is none to read.
  virtual bool ReadPixels(Image& image) = 0;
  // Waits until the frame's drawing is done, to time it.
  virtual void Finish() {}
};

class NullRenderer final : public Renderer {
 public:
  std::string_view Name() const override { return "null"; }
  bool DrawsFrames() const override { return false; }
  void Draw(const RenderFrame& /*frame*/) override {}
  // Counts the quads, so that headless runs can check what the UI would draw.
  void DrawUi(const ui::UiDrawList& list, const text::GlyphAtlas* atlas) override;
  RenderStats LastStats() const override { return stats_; }
  bool ReadPixels(Image& /*image*/) override { return false; }

 private:
  RenderStats stats_;
};

}  // namespace bp
