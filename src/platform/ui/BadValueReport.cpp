/*
 * Replaces values that are not finite and remembers, one bit per kind, what has been logged.
 */
#include "platform/ui/BadValueReport.h"

#include "platform/engine/Log.h"

namespace bp::ui {

void BadValueReport::Report(BadValue kind, std::string_view owner, std::string_view what) {
  const auto bit = static_cast<std::uint8_t>(kind);
  // The bit ignores `what`, so a second bad field of the same kind stays silent.
  if (reported_ & bit) return;
  reported_ |= bit;
  Log::Warning("[UI] {}: {}; the value was clamped. Fix the screen's data.", owner, what);
}

float BadValueReport::Finite(float value, float fallback, std::string_view owner,
                             std::string_view what) {
  if (IsFinite(value)) return value;
  Report(BadValue::NotFinite, owner, what);
  return fallback;
}

Vec2 BadValueReport::Finite(Vec2 value, Vec2 fallback, std::string_view owner,
                            std::string_view what) {
  // Each component falls back alone: (NaN, 5) with fallback (1, 2) gives (1, 5).
  return {Finite(value.x, fallback.x, owner, what), Finite(value.y, fallback.y, owner, what)};
}

}  // namespace bp::ui
