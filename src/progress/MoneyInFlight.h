#pragma once
// Money a payout has promised but not yet put into the balance: its coins are still flying
// to the counter. The whole payout is saved as in flight before the first coin leaves and
// moves into the balance coin by coin, so a payout cut short is never lost: the animation
// that made it lands the rest at once when it goes (a reload, a quit), and whatever a crash
// left in flight is landed at the next start.
//
// Each landing writes the balance before the amount in flight: a crash between the two
// writes can pay one coin twice, never lose one.

class MoneyInFlight {
 public:
  static int Amount();
  // Adds to the amount in flight (saturating); nothing for an amount of 0 or less.
  static void Launch(int amount);
  // Moves `amount` from flight into the balance (both saturating; flight never below 0).
  static void Land(int amount);
  // Everything still in flight into the balance: at start-up, before anything flies.
  static void LandAll();
};
