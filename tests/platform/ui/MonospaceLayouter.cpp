/*
 * Lays the text out as a grid filled from the block's top-left corner with y pointing up. The
 * first loop gathers links and glyphs, and later ones add the carets and the bounds, all placed
 * through cellAt.
 */
#include "MonospaceLayouter.h"

#include <algorithm>

#include "platform/ui/Utf8Edit.h"

namespace bp::ui::test {

TextLayoutResult MonospaceLayouter::Layout(const TextLayoutRequest& request) {
  ++calls;
  TextLayoutResult result;
  const float cell = request.fontSize;
  // A block narrower than one cell still gets one cell per line, so cellAt never divides by zero.
  // A width of 100 at size 30 holds 3.
  const int perLine = request.wrap && cell > 0.0f
                          ? std::max(1, static_cast<int>(request.blockSize.x / cell))
                          : 1 << 30;
  const int count = static_cast<int>(CodePointCount(request.text));
  const float top = request.blockSize.y;
  auto cellAt = [&](int i) {
    const Vec2 min{(i % perLine) * cell, top - (i / perLine + 1) * cell};
    return UiRect{min, min + Vec2(cell)};
  };
  int linkStart = -1;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = ByteOffsetOf(request.text, i);
    const char c = request.text[at];
    if (c == '[') linkStart = i;
    if (c == ']' && linkStart >= 0) {
      result.links.push_back("link" + std::to_string(result.links.size()));
      result.linkAreas.push_back(
          {static_cast<int>(result.links.size()) - 1, {cellAt(linkStart).min, cellAt(i).max}});
      linkStart = -1;
    }
    if (c != ' ') result.glyphs.push_back({cellAt(i), {0.0f, 0.0f, 1.0f, 1.0f}, 0, kWhite, 0.5f});
  }
  // There is one caret more than there are code points, so empty text still yields a caret with
  // its height.
  for (int i = 0; i <= count; ++i) result.carets.push_back({cellAt(i).min, cell});
  for (int i = 0; i < count; ++i) {
    const UiRect at = cellAt(i);
    result.bounds =
        i == 0 ? at
               : UiRect{glm::min(result.bounds.min, at.min), glm::max(result.bounds.max, at.max)};
  }
  return result;
}

}  // namespace bp::ui::test
