#include "progress/GameDataX.h"

#include <algorithm>

#include "platform/engine/Assert.h"
#include "platform/engine/Log.h"
#include "progress/OutfitContainer.h"
#include "progress/WeaponContainer.h"

namespace {

bp::SettingsStore* store = nullptr;

}  // namespace

void GameDataX::SetStore(bp::SettingsStore* settings) {
  store = settings;
}

bp::SettingsStore& GameDataX::Store() {
  BP_ASSERT(store != nullptr, "GameDataX::SetStore at start-up, before any saved data is read");
  return *store;
}

// Constants.

bool GameDataX::Constants::OverrideSpinToShoot() {
  return Get(SettingsKeys::OverrideSpinToShoot);
}
void GameDataX::Constants::SetOverrideSpinToShoot(bool value) {
  Set(SettingsKeys::OverrideSpinToShoot, value);
}

// Player data.

int GameDataX::PlayerData::Money() {
  return Get(SettingsKeys::Money);
}
void GameDataX::PlayerData::SetMoney(int value) {
  Set(SettingsKeys::Money, value);
  MoneyChanged.Invoke();
}

std::string GameDataX::PlayerData::PlayerName() {
  return Get(SettingsKeys::PlayerName);
}
void GameDataX::PlayerData::SetPlayerName(const std::string& name) {
  Set(SettingsKeys::PlayerName, name);
}

const Weapon* GameDataX::PlayerData::CurrentWeapon() {
  const WeaponContainer* catalogue = WeaponContainer::Instance();
  return catalogue ? catalogue->GetWeaponOfIndex(Get(SettingsKeys::Weapon)) : nullptr;
}
void GameDataX::PlayerData::SetCurrentWeapon(const Weapon& weapon) {
  Set(SettingsKeys::Weapon, weapon.Index());
}

const Outfit* GameDataX::PlayerData::CurrentOutfit() {
  const OutfitContainer* catalogue = OutfitContainer::Instance();
  return catalogue ? catalogue->GetItemOfIndex(CurrentOutfitIndex()) : nullptr;
}
void GameDataX::PlayerData::SetCurrentOutfit(const Outfit& outfit) {
  SetCurrentOutfitIndex(outfit.Index());
}

int GameDataX::PlayerData::CurrentOutfitIndex() {
  return Get(SettingsKeys::CurrentOutfitIndex);
}
void GameDataX::PlayerData::SetCurrentOutfitIndex(int index) {
  const OutfitContainer* catalogue = OutfitContainer::Instance();
  const int count = catalogue ? catalogue->OutfitCount() : 0;
  // Without a catalogue there is no last outfit to wrap to: the starting one is stored.
  if (index < 0) index = std::max(count - 1, 0);
  if (count != 0) index %= count;
  Set(SettingsKeys::CurrentOutfitIndex, index);
}

int GameDataX::PlayerData::CurrentMapIndex() {
  const int finished = Statistics::GamesFinished();
  return Constants::MapCount != 0 ? finished % Constants::MapCount : finished;
}

// Statistics.

int GameDataX::Statistics::GamesWon() {
  return Get(SettingsKeys::GamesWon);
}
void GameDataX::Statistics::SetGamesWon(int value) {
  value = std::max(value, 0);
  Set(SettingsKeys::GamesWon, value);
  bp::Log::Info("[Data] Games Won : {}", value);
}

int GameDataX::Statistics::GamesLost() {
  return Get(SettingsKeys::GamesLost);
}
void GameDataX::Statistics::SetGamesLost(int value) {
  Set(SettingsKeys::GamesLost, value);
}
int GameDataX::Statistics::GamesStarted() {
  return Get(SettingsKeys::StartedGames);
}
void GameDataX::Statistics::SetGamesStarted(int value) {
  Set(SettingsKeys::StartedGames, value);
}
int GameDataX::Statistics::GamesFinished() {
  return Get(SettingsKeys::PlayedGames);
}
void GameDataX::Statistics::SetGamesFinished(int value) {
  Set(SettingsKeys::PlayedGames, value);
}
int GameDataX::Statistics::RoundsPlayed() {
  return Get(SettingsKeys::PlayedRounds);
}
void GameDataX::Statistics::SetRoundsPlayed(int value) {
  Set(SettingsKeys::PlayedRounds, value);
}
int GameDataX::Statistics::RestartCount() {
  return Get(SettingsKeys::WithSuffix(SettingsKeys::RestartPrefix, GamesWon()));
}
void GameDataX::Statistics::SetRestartCount(int value) {
  Set(SettingsKeys::WithSuffix(SettingsKeys::RestartPrefix, GamesWon()), value);
}
int GameDataX::Statistics::ReviveCount() {
  return Get(SettingsKeys::ReviveCount);
}
void GameDataX::Statistics::SetReviveCount(int value) {
  Set(SettingsKeys::ReviveCount, value);
}
int GameDataX::Statistics::SkippedMiniGameCount() {
  return Get(SettingsKeys::SkippedMiniGameCount);
}
void GameDataX::Statistics::SetSkippedMiniGameCount(int value) {
  Set(SettingsKeys::SkippedMiniGameCount, value);
}
bool GameDataX::Statistics::IsTheFirstGamePlayed() {
  return Get(SettingsKeys::FirstGamePlayed);
}
void GameDataX::Statistics::SetIsTheFirstGamePlayed(bool value) {
  Set(SettingsKeys::FirstGamePlayed, value);
}
int GameDataX::Statistics::TimesShootingTutorialPlayed() {
  return Get(SettingsKeys::TimesShootingTutorialPlayed);
}
void GameDataX::Statistics::SetTimesShootingTutorialPlayed(int value) {
  Set(SettingsKeys::TimesShootingTutorialPlayed, value);
}
int GameDataX::Statistics::TimesRunningTutorialPlayed() {
  return Get(SettingsKeys::TimesRunningTutorialPlayed);
}
void GameDataX::Statistics::SetTimesRunningTutorialPlayed(int value) {
  Set(SettingsKeys::TimesRunningTutorialPlayed, value);
}
