#pragma once
// Per-tournament data: how shots end a round and what the AI players may wear and how fast
// they are. One entry per tournament number; the last serves every later one.

#include <vector>

#include "progress/Equippable.h"

enum class ShootingType { SingleShoot = 0, MultiShoot = 1 };

// A closed range of floats.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
};

struct CharacterData {
  std::vector<Equippable::HairPtr> hairs;
  std::vector<Equippable::ShadePtr> shades;
  std::vector<Equippable::ClothSetPtr> clothes;
  FloatRange shootingIntervalRange;            // seconds between an AI shooter's shots
  FloatRange movementSpeedRange;               // running speed, units per second
  FloatRange movementSpeedRangeForAIShooting;  // running speed while an AI shoots
};

struct LevelData {
  ShootingType shootingType = ShootingType::SingleShoot;
  CharacterData characterData;
};

struct SpecialClothes {
  std::vector<Equippable::ClothSetPtr> footballClothes;
};
