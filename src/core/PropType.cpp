/*
 * Maps prop types to names and back through one array indexed by the enum value, so its order must
 * follow the enumeration.
 */
#include "core/PropType.h"

namespace {

constexpr const char* kNames[kPropTypeCount] = {
    "House",       "Sofa",    "Bar",   "BarChair", "BarTable", "Lamp",    "Shelf", "GameMachine",
    "SoundSystem", "Curtain", "Frame", "Plant",    "TV",       "TVTable", "Carpet"};

}  // namespace

const char* ToString(PropType type) {
  const int index = static_cast<int>(type);
  return index >= 0 && index < kPropTypeCount ? kNames[index] : "Unknown";
}

// Matching is exact: "sofa" and "Unknown" both give nullopt.
std::optional<PropType> PropTypeNamed(std::string_view name) {
  for (int i = 0; i < kPropTypeCount; ++i) {
    if (name == kNames[i]) return static_cast<PropType>(i);
  }
  return std::nullopt;
}
