#pragma once
// The headshot totals of a tournament on its reward screen: how many, and the money they
// brought. Only the rifle levels have headshots; elsewhere the displayer hides.

#include "core/ComponentSingleton.h"
#include "core/GameState.h"

namespace bp::ui {
class Text;
}

class HeadshotDisplayer final : public Core::Utils::tamsel::ComponentSingleton<HeadshotDisplayer> {
 public:
  void UpdateValues(float amount, float money, MainGame::Management::MinigameType level);

  bp::Ref<bp::ui::Text> amountTXT;
  bp::Ref<bp::ui::Text> moneyTXT;
};
