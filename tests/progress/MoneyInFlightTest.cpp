/*
 * Checks the stored amount of money that has been launched towards the balance but has not landed
 * yet. Launch raises it, Land moves part of it into the balance, and LandAll moves the rest, as
 * after a stop in mid-payout.
 */
#include "progress/MoneyInFlight.h"

#include <gtest/gtest.h>

#include <limits>

#include "ProgressFixture.h"

namespace {

using Money = GameDataX::PlayerData;
constexpr int kMax = std::numeric_limits<int>::max();

class MoneyInFlightTest : public bp::test::ProgressFixture {};

struct FlightCase {
  const char* name;
  int balance;
  int inFlight;
  int launched;
  int landed;
  int balanceAfter;
  int inFlightAfter;
};

TEST_F(MoneyInFlightTest, ALandingMovesMoneyFromFlightIntoTheBalanceAndNeverWraps) {
  // In the first case 250 launched and 32 landed give 40 + 32 = 72 and 250 - 32 = 218. Landing
  // more than is in flight still pays in full, while the flight stops at 0.
  for (const FlightCase& c : {
           FlightCase{"a coin of a payout", 40, 0, 250, 32, 72, 218},
           FlightCase{"on top of an earlier payout", 40, 100, 250, 32, 72, 318},
           FlightCase{"nothing launched", 40, 100, 0, 0, 40, 100},
           FlightCase{"a negative launch is none", 40, 100, -50, 0, 40, 100},
           FlightCase{"more landed than in flight", 40, 10, 0, 30, 70, 0},
           FlightCase{"a full balance", kMax - 5, 0, 20, 20, kMax, 0},
           FlightCase{"a full flight", 40, kMax - 5, 20, 0, 40, kMax},
       }) {
    // The cases share one store, so both amounts are set afresh each time.
    Money::SetMoney(c.balance);
    GameDataX::Set(SettingsKeys::MoneyInFlight, c.inFlight);
    MoneyInFlight::Launch(c.launched);
    MoneyInFlight::Land(c.landed);
    EXPECT_EQ(Money::Money(), c.balanceAfter) << c.name;
    EXPECT_EQ(MoneyInFlight::Amount(), c.inFlightAfter) << c.name;
  }
}

TEST_F(MoneyInFlightTest, WhatACrashLeftInFlightLandsAtTheNextStart) {
  Money::SetMoney(40);
  MoneyInFlight::Launch(250);
  MoneyInFlight::Land(32);
  // The game stops here; the store keeps both keys.
  EXPECT_EQ(store.GetInt("moneyInFlight"), 218);
  // The remaining 218 joins the 72 already in the balance, which makes 290.
  MoneyInFlight::LandAll();
  EXPECT_EQ(Money::Money(), 290);
  EXPECT_EQ(MoneyInFlight::Amount(), 0);
  MoneyInFlight::LandAll();
  EXPECT_EQ(Money::Money(), 290) << "landed once";
}

TEST_F(MoneyInFlightTest, ABadStoredFlightReadsAsNone) {
  Money::SetMoney(40);
  // Added as it stands, this value would pull the balance down to -30.
  store.SetInt("moneyInFlight", -70);
  MoneyInFlight::LandAll();
  EXPECT_EQ(Money::Money(), 40);
}

}  // namespace
