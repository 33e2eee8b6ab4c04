#pragma once
// The kinds of upgradable prop of the party house. Here, below the game, so that the prop
// models (content) and the upgrade logic (tournament) share one list.

#include <optional>
#include <string_view>

enum class PropType {
  House = 0,
  Sofa = 1,
  Bar = 2,
  BarChair = 3,
  BarTable = 4,
  Lamp = 5,
  Shelf = 6,
  GameMachine = 7,
  SoundSystem = 8,
  Curtain = 9,
  Frame = 10,
  Plant = 11,
  TV = 12,
  TVTable = 13,
  Carpet = 14,
};

inline constexpr int kPropTypeCount = 15;

// The name that its saved keys start with: "House", "BarChair"...
const char* ToString(PropType type);
std::optional<PropType> PropTypeNamed(std::string_view name);
