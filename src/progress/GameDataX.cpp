/*
 * Reads and writes the game-wide flags, the player's money, name and equipment, and the game
 * counters through one injected settings store. SetStore has to run first, because the typed Get
 * and Set reach the store through Store(), which asserts that it is there. Counter writes pass
 * through SetCounter, which clamps them to the key's range, while stored catalogue indexes pass
 * through IndexInCatalogue on reading, which replaces those too large for the live catalogue. Bad
 * stored values are reported through WarnOnce, whose record of keys lives as long as the current
 * store.
 */
#include "progress/GameDataX.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include <fmt/format.h>

#include "core/Provided.h"
#include "core/ShownName.h"
#include "platform/engine/Assert.h"
#include "platform/engine/Log.h"
#include "progress/OneKillRule.h"
#include "progress/OutfitContainer.h"
#include "progress/WeaponContainer.h"

namespace {

// Borrowed, not owned: nothing here frees it. Null until SetStore runs.
bp::SettingsStore* store = nullptr;
// Keys already warned about for the current store.
std::set<std::string, std::less<>> warnedKeys;

// Counters saturate at the ends of their range instead of overflowing.
template <typename Key>
int SetCounter(const Key& key, int value) {
  // The limits come from the key itself, so each counter has its own range. The clamped value is
  // returned so that a caller can report what was really stored.
  value = std::clamp(value, key.rule.min, key.rule.max);
  GameDataX::Set(key, value);
  return value;
}

// The stored index when the catalogue has it, else the starting item.
template <typename Key>
int IndexInCatalogue(const Key& key, int count, const char* items) {
  const int index = GameDataX::Get(key);
  // A count of 0 means there is no catalogue or an empty one, so there is nothing to check against
  // and the stored index passes unchanged. With 5 items, a stored 4 is kept and a stored 5 reads
  // as 0. The store itself is not corrected.
  if (count == 0 || index < count) return index;
  // Shares its record of keys with the range warnings of Get, so a key already reported there is
  // not reported again here.
  GameDataX::WarnOnce(key.name, fmt::format("holds {}, beyond the {} {} of the catalogue; the "
                                            "game uses 0",
                                            index, count, items));
  return 0;
}

}  // namespace

void GameDataX::SetStore(bp::SettingsStore* settings) {
  store = settings;
  // Another store can hold other bad values, so each key may warn again.
  warnedKeys.clear();
}

void GameDataX::WarnOnce(std::string_view key, const std::string& problem) {
  // The insertion fails when the key is already present, which makes this both the test and the
  // record. The set keeps its own copy of the text, so the view need not outlive the call.
  if (!warnedKeys.emplace(key).second) return;
  bp::Log::Warning("Saved value \"{}\" {}", key, problem);
}

bp::SettingsStore& GameDataX::Store() {
  BP_ASSERT(store != nullptr, "GameDataX::SetStore at start-up, before any saved data is read");
  return *store;
}

// Constants.

bool GameDataX::Constants::OneKillToWin() {
  const auto* rule = Core::Provided<OneKillRule>::Get();
  return rule && rule->IsSingleShoot();
}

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
  // Raised after the write, so a listener that calls Money() sees the new balance. It is raised
  // even when the value did not change.
  MoneyChanged.Invoke();
}
void GameDataX::PlayerData::AddMoney(int amount) {
  // Summed in 64 bits because two large ints can pass the int range: 2,000,000,000 + 2,000,000,000
  // is clamped as 4,000,000,000 and only then narrowed. Storing through SetMoney also raises
  // MoneyChanged.
  const std::int64_t sum = std::int64_t{Money()} + amount;
  SetMoney(static_cast<int>(
      std::clamp<std::int64_t>(sum, SettingsKeys::Money.rule.min, SettingsKeys::Money.rule.max)));
}

std::string GameDataX::PlayerData::PlayerName() {
  // Shortened on reading only; the store keeps the name as SetPlayerName received it.
  return Core::Utils::tamsel::StringExtensions::ShortenedName(Get(SettingsKeys::PlayerName));
}
void GameDataX::PlayerData::SetPlayerName(const std::string& name) {
  Set(SettingsKeys::PlayerName, name);
}

const Weapon* GameDataX::PlayerData::CurrentWeapon() {
  const WeaponContainer* catalogue = WeaponContainer::Instance();
  if (!catalogue) return nullptr;
  const auto count = static_cast<int>(catalogue->Weapons().size());
  return catalogue->GetWeaponOfIndex(IndexInCatalogue(SettingsKeys::Weapon, count, "weapons"));
}
void GameDataX::PlayerData::SetCurrentWeapon(const Weapon& weapon) {
  Set(SettingsKeys::Weapon, weapon.Index());
}

const Outfit* GameDataX::PlayerData::CurrentOutfit() {
  const OutfitContainer* catalogue = OutfitContainer::Instance();
  // The index is checked before the lookup, and that decides the result for a stale value: with 5
  // outfits, a stored 9 gives outfit 0, whereas GetItemOfIndex(9) alone would give the last one.
  return catalogue ? catalogue->GetItemOfIndex(CurrentOutfitIndex()) : nullptr;
}
void GameDataX::PlayerData::SetCurrentOutfit(const Outfit& outfit) {
  SetCurrentOutfitIndex(outfit.Index());
}

int GameDataX::PlayerData::CurrentOutfitIndex() {
  const OutfitContainer* catalogue = OutfitContainer::Instance();
  const int count = catalogue ? catalogue->OutfitCount() : 0;
  return IndexInCatalogue(SettingsKeys::CurrentOutfitIndex, count, "outfits");
}
void GameDataX::PlayerData::SetCurrentOutfitIndex(int index) {
  const OutfitContainer* catalogue = OutfitContainer::Instance();
  const int count = catalogue ? catalogue->OutfitCount() : 0;
  // Without a catalogue there is no last outfit to wrap to: the starting one is stored.
  if (index < 0) index = std::max(count - 1, 0);
  // With 5 outfits, 7 is stored as 2, and both -1 and -3 as 4. The test prevents a division by
  // zero; without a catalogue, an index of 0 or more is stored unchanged.
  if (count != 0) index %= count;
  Set(SettingsKeys::CurrentOutfitIndex, index);
}

int GameDataX::PlayerData::CurrentMapIndex() {
  const int finished = Statistics::GamesFinished();
  // MapCount is 0 until it is set, hence the test before the remainder. With 3 maps and 7 finished
  // games the index is 1.
  return Constants::MapCount != 0 ? finished % Constants::MapCount : finished;
}

// Statistics.

int GameDataX::Statistics::GamesWon() {
  return Get(SettingsKeys::GamesWon);
}
void GameDataX::Statistics::SetGamesWon(int value) {
  // The write happens while the log's arguments are evaluated, so removing the log line would
  // remove the write as well.
  bp::Log::Info("[Data] Games Won : {}", SetCounter(SettingsKeys::GamesWon, value));
}

int GameDataX::Statistics::GamesLost() {
  return Get(SettingsKeys::GamesLost);
}
void GameDataX::Statistics::SetGamesLost(int value) {
  SetCounter(SettingsKeys::GamesLost, value);
}
int GameDataX::Statistics::GamesStarted() {
  return Get(SettingsKeys::StartedGames);
}
void GameDataX::Statistics::SetGamesStarted(int value) {
  SetCounter(SettingsKeys::StartedGames, value);
}
int GameDataX::Statistics::GamesFinished() {
  return Get(SettingsKeys::PlayedGames);
}
void GameDataX::Statistics::SetGamesFinished(int value) {
  SetCounter(SettingsKeys::PlayedGames, value);
}
int GameDataX::Statistics::RoundsPlayed() {
  return Get(SettingsKeys::PlayedRounds);
}
void GameDataX::Statistics::SetRoundsPlayed(int value) {
  SetCounter(SettingsKeys::PlayedRounds, value);
}
int GameDataX::Statistics::RestartCount() {
  // The key ends in the current number of wins, so a change of GamesWon switches to another
  // counter.
  return Get(SettingsKeys::WithSuffix(SettingsKeys::RestartPrefix, GamesWon()));
}
void GameDataX::Statistics::SetRestartCount(int value) {
  // Writes to the counter of the level current at this moment. To record a restart for a level
  // just won, call this before SetGamesWon raises the number.
  SetCounter(SettingsKeys::WithSuffix(SettingsKeys::RestartPrefix, GamesWon()), value);
}
int GameDataX::Statistics::ReviveCount() {
  return Get(SettingsKeys::ReviveCount);
}
void GameDataX::Statistics::SetReviveCount(int value) {
  SetCounter(SettingsKeys::ReviveCount, value);
}
int GameDataX::Statistics::SkippedMiniGameCount() {
  return Get(SettingsKeys::SkippedMiniGameCount);
}
void GameDataX::Statistics::SetSkippedMiniGameCount(int value) {
  SetCounter(SettingsKeys::SkippedMiniGameCount, value);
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
  SetCounter(SettingsKeys::TimesShootingTutorialPlayed, value);
}
int GameDataX::Statistics::TimesRunningTutorialPlayed() {
  return Get(SettingsKeys::TimesRunningTutorialPlayed);
}
void GameDataX::Statistics::SetTimesRunningTutorialPlayed(int value) {
  SetCounter(SettingsKeys::TimesRunningTutorialPlayed, value);
}
