/*
 * Tracks payout money between its promise and its arrival in the balance, in one saved amount.
 * Launch raises that amount, Land moves part of it into the balance, and LandAll passes whatever
 * remains to Land.
 */
#include "progress/MoneyInFlight.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine/Log.h"
#include "progress/GameDataX.h"

namespace {

int Saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, SettingsKeys::MoneyInFlight.rule.min,
                                                   SettingsKeys::MoneyInFlight.rule.max));
}

}  // namespace

int MoneyInFlight::Amount() {
  return GameDataX::Get(SettingsKeys::MoneyInFlight);
}

void MoneyInFlight::Launch(int amount) {
  if (amount <= 0) return;
  GameDataX::Set(SettingsKeys::MoneyInFlight, Saturated(std::int64_t{Amount()} + amount));
}

void MoneyInFlight::Land(int amount) {
  if (amount <= 0) return;
  GameDataX::PlayerData::AddMoney(amount);
  // Landing more than is in flight still pays in full: with 30 in flight, Land(50) adds 50 to the
  // balance, and the difference of -20 is clamped to the range's lower end.
  GameDataX::Set(SettingsKeys::MoneyInFlight, Saturated(std::int64_t{Amount()} - amount));
}

void MoneyInFlight::LandAll() {
  const int left = Amount();
  if (left <= 0) return;
  bp::Log::Info("[MoneyInFlight] {} money of an interrupted payout goes into the balance", left);
  Land(left);
}
