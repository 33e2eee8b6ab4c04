#pragma once
// The round's money tells the screens above it what it earned, through the event broker.

namespace MainGame::Money {

// A kill by the main player added a shot bonus to the tournament's level-end money;
// published after the running total took it.
struct ShotBonusGained {
  int amount = 0;
  bool isHeadshot = false;
};

}  // namespace MainGame::Money
