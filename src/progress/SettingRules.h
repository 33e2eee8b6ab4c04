#pragma once
// Checks a stored value against its key's rule (progress/SettingsKeys.h). A value of
// another kind, an empty text where one is needed, NaN, or a number outside the range is
// replaced by the key's absent value or the nearest end of its range, and the problem is
// described for the log.

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/StoredValue.h"
#include "progress/SettingsKeys.h"

namespace SettingsKeys {

template <typename V>
struct Checked {
  V value;
  std::string problem;  // empty when the stored value was used as it is
};

Checked<std::int32_t> Check(const std::optional<bp::StoredValue>& stored, std::int32_t absent,
                            const Range<std::int32_t>& range);
Checked<float> Check(const std::optional<bp::StoredValue>& stored, float absent,
                     const Range<float>& range);
Checked<std::string> Check(const std::optional<bp::StoredValue>& stored, std::string_view absent,
                           TextRule rule);
// A stored bool: an integer, true only when it is 1.
Checked<bool> Check(const std::optional<bp::StoredValue>& stored, bool absent, AnyValue rule);

// The stored value as the log shows it: numbers as they are, texts quoted and cut short.
std::string Describe(const bp::StoredValue& value);

}  // namespace SettingsKeys
