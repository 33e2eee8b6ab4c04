#include "gameui/MoneyDisplay.h"

#include "progress/GameDataX.h"

void MoneyDisplay::OnCreate() {
  moneyListener_ = GameDataX::PlayerData::MoneyChanged.AddListener([this] {
    // A hidden display catches up when it is shown again.
    if (IsActiveAndEnabled()) Refresh();
  });
}

void MoneyDisplay::OnEnable() {
  Refresh();
}

void MoneyDisplay::OnDestroy() {
  GameDataX::PlayerData::MoneyChanged.RemoveListener(moneyListener_);
}
