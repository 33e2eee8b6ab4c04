#pragma once
// The common base of the main player's hitting behaviours (the rifle, the eggs, the balls):
// it keeps the round's ammunition. Only the rifle uses it up.

#include "platform/engine/Component.h"

class HittingBehaviour : public bp::Component {
 public:
  static constexpr int kRoundsPerRound = 3;

  // One round used, unless the ammunition is infinite; the display hears of it either way.
  void DecreaseAmmo();

  bool infiniteAmmo = false;
  int remainingAmmo = kRoundsPerRound;
};
