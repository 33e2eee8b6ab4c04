#pragma once
// A prop of the party house with one model per level; the level of each prop type is
// saved. An upgrade swaps the shown model for the next one: the old one shrinks away and
// the new one grows in while the party-house camera turns to the prop and zooms in, then
// back to the whole room.
//
// Levels count from 0 and never go down; a level is stored clamped to the type's maximum,
// which the type's upgrade button stores from its price list when it is created.

#include <vector>

#include "core/PropType.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class UpgradableProp final : public bp::Component {
 public:
  using Type = PropType;

  // Each half of the swap, in real seconds; the house itself swaps after its look.
  static constexpr float kSwapSeconds = 0.5f;
  static constexpr float kZoomDegrees = 10.0f;
  static constexpr float kZoomSeconds = 0.49f;
  static constexpr const char* kHouseLookTarget = "HouseLookTarget";
  static constexpr const char* kCurtainLookTarget = "CurtainLookTarget";

  static int GetPropLevel(Type type);
  // Clamped to the type's maximum level.
  static void SetPropLevel(Type type, int level);
  static void IncrementPropLevel(Type type);
  static int GetPropMaxLevel(Type type);
  static void SetPropMaxLevel(Type type, int level);
  static bool IsMaxedOut(Type type);
  // Stores the type's next level and plays the swap on every prop of the type in the loaded
  // scenes.
  static void Upgrade(Type type);
  static void RefreshObjectsOfType(Type type);
  // Where the first prop of the type shows its current model, or null.
  static bp::Transform* CurrTransformOfType(Type type);

  void OnEnable() override { RefreshApearance(); }

  // Only the model of the current level shows (the last one when maxed out).
  void RefreshApearance();
  // From the model of level `previous` to that of `current`; none when they are the same.
  void PlaySwap(int previous, int current);
  bool IsSwapping() const { return swap.IsRunning(); }

  // Set with the scene.
  Type type = Type::House;
  std::vector<bp::Ref<bp::GameObject>> versions;

 private:
  int ShownVersion() const;
  bp::Routine Swap(int previous, int current);

  bp::RoutineHandle swap;
};
