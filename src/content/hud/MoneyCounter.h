#pragma once
// The player's balance beside a coin; it punches when the balance changes.

#include "gameui/HudParts.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class Text;
}

namespace content::hud {

class MoneyCounter final : public MoneyDisplay {
 public:
  void Refresh() override;

  bp::Ref<bp::ui::Text> amount;

 private:
  int shown_ = -1;
};

// 1234567 as "1,234,567", so a long balance reads at a glance.
std::string GroupedThousands(int value);

}  // namespace content::hud
