#include "gameui/TextFit.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

float FitOnOneRow(bp::ui::Text& line, float size) {
  line.SetWrap(false);
  line.SetFontSize(size);
  const auto* place = line.Owner().GetComponent<bp::ui::RectTransform>();
  const float wide = line.CurrentLayout().bounds.Size().x;
  if (!place) return wide;
  const float room = place->Size().x;
  if (wide <= room || wide <= 0.0f) return wide;
  // Widths grow with the size; the spare percent covers rounding in the layout.
  line.SetFontSize(size * room / wide * 0.99f);
  return line.CurrentLayout().bounds.Size().x;
}
