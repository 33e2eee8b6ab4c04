#pragma once
// The UI's output for a renderer: one flat list of quads per frame, in drawing order
// (first drawn first). Nothing here draws; a renderer implements UiDrawSink.
//
// How a renderer reads a quad:
// - `corners` are screen pixels (origin bottom left): bottom-left, bottom-right,
//   top-right, top-left of the element, so rotated elements stay exact.
// - `uv` maps the corners: (u0, v0) at bottom-left, (u1, v1) at top-right.
// - `shape` is cut in the element's own units: `localSize` is the quad's size there and
//   `radius` the corner radius (a circle fits the smaller side).
// - `fill` hides part of the quad by the quad's own 0..1 coordinates: Horizontal origin
//   0 left / 1 right; Vertical 0 bottom / 1 top; Radial90 origin is the corner 0 BL,
//   1 TL, 2 TR, 3 BR; Radial180 and Radial360 start at the edge 0 bottom, 1 left, 2 top,
//   3 right; radial fills sweep clockwise unless `clockwise` is false.
// - Glyph quads sample a distance field with its outline at `edge`.
// - Pixels outside `clip` (screen pixels) are not drawn.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/ui/UiTypes.h"

namespace bp::ui {

enum class UiTextureKind : std::uint8_t { None, Sprite, RenderTexture, GlyphAtlas };

struct UiTexture {
  UiTextureKind kind = UiTextureKind::None;
  std::uint32_t id = 0;  // the renderer's texture, render texture or atlas page
  bool operator==(const UiTexture&) const = default;
};

enum class UiShape : std::uint8_t { Rectangle, RoundedRectangle, Circle };
enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct UiFill {
  FillMethod method = FillMethod::None;
  float amount = 1.0f;  // 0..1 shown
  int origin = 0;       // see the header comment
  bool clockwise = true;
};

struct UiQuad {
  std::array<Vec2, 4> corners{};
  Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  Color color{1.0f};
  UiTexture texture;
  UiShape shape = UiShape::Rectangle;
  float radius = 0.0f;
  Vec2 localSize{0.0f};
  UiFill fill;
  float edge = 0.5f;
  UiRect clip = UiRect::Everything();
};

struct UiDrawList {
  std::vector<UiQuad> quads;
  void Clear() { quads.clear(); }
};

class UiDrawSink {
 public:
  virtual ~UiDrawSink() = default;
  // Called once per frame in the render phase, after the 3D scene.
  virtual void Draw(const UiDrawList& list) = 0;
};

}  // namespace bp::ui
