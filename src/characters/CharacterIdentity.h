#pragma once
// Who a character is for one tournament: the name, the outfit and the speeds. Made by the
// level data for every seat.

#include <string>

#include "progress/EquipmentSet.h"

struct CharacterIdentity {
  std::string name = "????";
  Equippable::EquipmentSet equipmentSet;
  float shootingInterval = 0.33f;           // seconds of aiming per shot of an AI shooter
  float movementSpeed = 1.0f;               // units per second, the main player's running speed
  float movementSpeedForAIShooting = 1.0f;  // units per second while another AI shoots
  int level = 1;
};
