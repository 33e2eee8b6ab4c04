#pragma once
// The main player's bullets as a column of drawn rounds, one per bullet up to a row's
// worth, then a count beside them; infinite ammunition shows one round and "∞".

#include <vector>

#include "gameui/HudParts.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class Text;
}

namespace content::hud {

class AmmoStack final : public AmmoDisplay {
 public:
  void ShowRemaining(int remaining) override;
  void ShowInfinite() override;

  // The drawn rounds, bottom first; the count covers what they cannot.
  std::vector<bp::Ref<bp::GameObject>> rounds;
  bp::Ref<bp::ui::Text> count;

  int Shown() const { return shown_; }

 private:
  void ShowRounds(int visible);
  void Punch();

  int shown_ = -1;
};

}  // namespace content::hud
