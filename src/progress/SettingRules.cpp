/*
 * Turns a raw stored value into one the game can use, plus a text for the log when it had to be
 * replaced. Each Check overload first lets WrongKind settle a missing key or a value of another
 * type, then applies its own rule to the typed value. A missing key is no problem and leaves the
 * text empty.
 */
#include "progress/SettingRules.h"

#include <cmath>
#include <variant>

#include <fmt/format.h>

namespace SettingsKeys {
namespace {

// A hand-edited file may hold a long text; the log needs only its start.
constexpr std::size_t kShownTextLength = 40;

const char* KindName(bp::StoredKind kind) {
  switch (kind) {
    case bp::StoredKind::Int:
      return "an integer";
    case bp::StoredKind::Float:
      return "a number with a fraction";
    case bp::StoredKind::Text:
      return "a text";
  }
  return "a value";
}

template <typename V>
std::string Shown(const V& value) {
  // Replacement texts share the quoting and shortening of stored ones.
  if constexpr (std::is_same_v<V, std::string>) {
    return Describe(bp::StoredValue{value});
  } else if constexpr (std::is_same_v<V, bool>) {
    return value ? "true" : "false";
  } else {
    return fmt::format("{}", value);
  }
}

template <typename V>
std::string Problem(const bp::StoredValue& stored, const std::string& what, const V& used) {
  return fmt::format("holds {}, {}; the game uses {}", Describe(stored), what, Shown(used));
}

// The stored value when it is of kind T; otherwise the absent value and why.
template <typename T, typename V>
std::optional<Checked<V>> WrongKind(const std::optional<bp::StoredValue>& stored, const V& absent,
                                    bp::StoredKind wanted) {
  if (!stored) return Checked<V>{absent, {}};
  if (std::holds_alternative<T>(*stored)) return std::nullopt;
  return Checked<V>{absent, Problem(*stored, fmt::format("not {}", KindName(wanted)), absent)};
}

template <typename V>
Checked<V> InRange(const bp::StoredValue& stored, V value, V absent, const Range<V>& range) {
  // NaN fails these range comparisons, so without this test clamping would turn it into range.max;
  // it takes the absent value instead.
  const bool isNan = [&] {
    if constexpr (std::is_floating_point_v<V>) return std::isnan(value);
    return false;
  }();
  if (!isNan && value >= range.min && value <= range.max) return {value, {}};
  V used = absent;
  // With a range of 0 to 100, a clamped 130 becomes 100; a shooting mode of 7 is marked Absent and
  // becomes 2.
  if (!isNan && range.outside == OutOfRange::Clamp)
    used = value < range.min ? range.min : range.max;
  return {used, Problem(stored, fmt::format("outside {} to {}", range.min, range.max), used)};
}

}  // namespace

std::string Describe(const bp::StoredValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    // A text of exactly 40 bytes is shown whole; one of 41 shows 40 and its full size.
    if (text->size() <= kShownTextLength) return fmt::format("\"{}\"", *text);
    return fmt::format("\"{}...\" ({} bytes)", text->substr(0, kShownTextLength), text->size());
  }
  if (const auto* number = std::get_if<std::int32_t>(&value)) return fmt::format("{}", *number);
  return fmt::format("{}", std::get<float>(value));
}

Checked<std::int32_t> Check(const std::optional<bp::StoredValue>& stored, std::int32_t absent,
                            const Range<std::int32_t>& range) {
  // An empty optional here means the kind is right, so the std::get below cannot throw.
  if (auto early = WrongKind<std::int32_t>(stored, absent, bp::StoredKind::Int)) return *early;
  return InRange(*stored, std::get<std::int32_t>(*stored), absent, range);
}

Checked<float> Check(const std::optional<bp::StoredValue>& stored, float absent,
                     const Range<float>& range) {
  // An integer stored under a float key is refused, not converted.
  if (auto early = WrongKind<float>(stored, absent, bp::StoredKind::Float)) return *early;
  return InRange(*stored, std::get<float>(*stored), absent, range);
}

Checked<std::string> Check(const std::optional<bp::StoredValue>& stored, std::string_view absent,
                           TextRule rule) {
  const std::string fallback(absent);
  if (auto early = WrongKind<std::string>(stored, fallback, bp::StoredKind::Text)) return *early;
  const auto& text = std::get<std::string>(*stored);
  if (rule.nonEmpty && text.empty()) return {fallback, Problem(*stored, "empty", fallback)};
  return {text, {}};
}

Checked<bool> Check(const std::optional<bp::StoredValue>& stored, bool absent, AnyValue /*rule*/) {
  if (auto early = WrongKind<std::int32_t>(stored, absent, bp::StoredKind::Int)) return *early;
  // A stored 2 reads as false without a problem, while a missing key gives the absent value, which
  // may be true.
  return {std::get<std::int32_t>(*stored) == 1, {}};
}

}  // namespace SettingsKeys
