/*
 * Intersects rectangles one axis at a time, so x spans 0..2 and 5..8 meet as 5..5 rather than
 * inverted.
 */
#include "platform/ui/UiTypes.h"

#include <algorithm>

namespace bp::ui {

UiRect UiRect::Intersect(const UiRect& other) const {
  UiRect overlap{glm::max(min, other.min), glm::min(max, other.max)};
  overlap.max = glm::max(overlap.max, overlap.min);
  return overlap;
}

}  // namespace bp::ui
