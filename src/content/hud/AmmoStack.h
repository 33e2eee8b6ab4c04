#pragma once
// What the main player has left to hit with: a row of drawn rounds, one per bullet up to a
// row's worth, then a count beside them; "∞" alone under infinite ammunition; an egg or a
// ball beside "∞" in the rounds of tools that never run out.

#include <vector>

#include "gameui/HudParts.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class Text;
}

namespace content::hud {

class AmmoStack final : public AmmoDisplay {
 public:
  void Show(const MainGame::Shots::AmmoChanged& ammo) override;

  // The drawn rounds, bottom first; the count covers what they cannot.
  std::vector<bp::Ref<bp::GameObject>> rounds;
  bp::Ref<bp::GameObject> egg;
  bp::Ref<bp::GameObject> ball;
  bp::Ref<bp::ui::Text> count;
  // The row's slots, from its left edge: the plate fits what it shows, centred where it was
  // built, and the count follows the last icon.
  float margin = 0.0f;
  float pitch = 0.0f;
  float countWidth = 0.0f;
  // Slots an egg or a ball takes.
  static constexpr int kToolSlots = 2;

 private:
  void ShowRounds(int visible);
  void Fit(int icons, bool counted);
  void Punch();

  int shown_ = -2;
  float centre_ = 0.0f;
  bool centreKnown_ = false;
};

}  // namespace content::hud
