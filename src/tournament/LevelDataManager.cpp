/*
 * Decides who sits in each seat of a tournament and which level data applies. Seat 0 is the main
 * player, rebuilt from the saved progress; OnNewGame draws the AI seats from the current level's
 * ranges and equipment. The number of games won selects the level entry, the shot bonus and the
 * levels of the opponents. Identities and shields stay in members between the rounds, and
 * GetIdentity answers with a default for a seat that was not drawn.
 */
#include "tournament/LevelDataManager.h"

#include <algorithm>

#include "core/LevelKinds.h"
#include "core/Provided.h"
#include "platform/engine/Assert.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "progress/GameDataX.h"
#include "progress/Outfit.h"
#include "tournament/MinigameManager.h"
#include "tournament/NamesAsset.h"
#include "tournament/PlayerHolder.h"

namespace {

using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;

int GamesWon() {
  return GameDataX::Statistics::GamesWon();
}

float UniformIn(const FloatRange& range) {
  return bp::Random::Range(range.min, range.max);
}

// An index of `items` not yet in `taken`, which starts over once everything was given out.
template <typename Item>
Item DrawUntaken(const std::vector<Item>& items, std::vector<int>& taken) {
  if (items.empty()) return nullptr;
  // With three items and 0 and 2 taken, only 1 is free; the call after that finds all three taken,
  // clears the list and may give out any of them.
  if (taken.size() >= items.size()) taken.clear();
  std::vector<int> free;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (std::find(taken.begin(), taken.end(), i) == taken.end()) free.push_back(i);
  }
  // The free list cannot be empty: after the check above, taken holds fewer entries than there are
  // items, so at least one index is missing from it.
  const int drawn =
      free[static_cast<std::size_t>(bp::Random::Range(0, static_cast<int>(free.size())))];
  taken.push_back(drawn);
  return items[static_cast<std::size_t>(drawn)];
}

// Takes the first item instead of drawing, so a fallback identity looks the same each time and
// uses up nothing from the taken lists.
template <typename Item>
Item FirstOf(const std::vector<Item>& items) {
  return items.empty() ? nullptr : items.front();
}

}  // namespace

void LevelDataManager::OnCreate() {
  ComponentSingleton::OnCreate();
  Core::Provided<CharacterIdentities>::BySingleton<LevelDataManager>();
  Core::Provided<OneKillRule>::BySingleton<LevelDataManager>();
}

void LevelDataManager::OnStart() {
  names = NamesAsset::SplitLines(namesAsset);
  RefreshMainPlayerIdentity();
}

const LevelData& LevelDataManager::CurrentLevelData() const {
  BP_ASSERT(!data.empty(), "the level data has no levels");
  const auto last = static_cast<int>(data.size()) - 1;
  // With five entries, a player with seven games won gets index 4, the last one. An empty list
  // would make the index -1, hence the assertion.
  return data[static_cast<std::size_t>(std::min(GamesWon(), last))];
}

const CharacterData& LevelDataManager::CurrentCharacterData() const {
  return CurrentLevelData().characterData;
}

bool LevelDataManager::IsSingleShoot() const {
  auto* minigames = MinigameManager::Instance();
  // Comes before the setting, so a minigame level allows several shots whatever the player or the
  // level data says.
  if (minigames && IsMinigameLevel(minigames->currentMinigame)) return false;
  switch (GameDataX::Get(SettingsKeys::ShootingMode)) {
    case 0:
      return true;
    case 1:
      return false;
    // Any value other than 0 or 1 leaves the choice to the level's own data.
    default:
      return CurrentLevelData().shootingType == ShootingType::SingleShoot;
  }
}

int LevelDataManager::MoneyBonusOnAIShot() const {
  // The prize table is read at 0 to 21; with 30 games won it still gives entry 21.
  const int value = shootingPrizeData[static_cast<std::size_t>(std::clamp(GamesWon(), 0, 21))];
  bp::Log::Info("[HeadshotBonus]GW{} : {}", GamesWon(), value);
  return value;
}

bool LevelDataManager::DoesAIHaveShield(int index) const {
  return std::find(AIsHavingShield.begin(), AIsHavingShield.end(), index) != AIsHavingShield.end();
}

void LevelDataManager::OnAIsShieldShot(int index) {
  // Removes the seat if it is listed and does nothing otherwise, so a repeated hit does no harm.
  std::erase(AIsHavingShield, index);
}

CharacterIdentity LevelDataManager::GetIdentity(int index) const {
  // Returns a copy, so changes by the caller do not reach the stored identity. The fallback below
  // is not stored either, and a seat drawn later replaces it from then on.
  if (auto found = identities.find(index); found != identities.end()) return found->second;
  CharacterIdentity fallback;
  fallback.name = kDefaultIdentityName;
  if (!data.empty()) {
    const CharacterData& items = CurrentCharacterData();
    fallback.equipmentSet = {FirstOf(items.hairs), FirstOf(items.shades), FirstOf(items.clothes)};
  }
  fallback.shootingInterval = 0.25f;
  fallback.movementSpeed = 4.0f;
  fallback.movementSpeedForAIShooting = 4.0f;
  fallback.level = 1;
  return fallback;
}

void LevelDataManager::RefreshMainPlayerIdentity() {
  CharacterIdentity own;
  own.name = GameDataX::PlayerData::PlayerName();
  // Without a current outfit the equipment set keeps its default state.
  if (const Outfit* outfit = GameDataX::PlayerData::CurrentOutfit()) {
    own.equipmentSet = outfit->equipment;
  }
  own.movementSpeedForAIShooting = 5.0f;
  own.shootingInterval = 1.0f;
  own.movementSpeed = 5.0f;
  own.level = GamesWon() + 1;
  // Overwrites the previous entry, so calling this again after a change of name or outfit is
  // enough to update seat 0.
  identities[0] = own;
}

void LevelDataManager::OnNewGame() {
  // Emptied first, or shields from the last tournament would carry over and seats could be listed
  // twice.
  AIsHavingShield.clear();
  const auto* roster = PlayerHolder::Instance();
  const int dead = roster ? static_cast<int>(roster->DeadPlayerNames.size()) : 0;
  // Starts at 1 because seat 0 is the main player. With ten characters and three dead, seats 1 to
  // 6 are drawn; higher seats keep whatever identity they had.
  for (int i = 1; i < characterCount - dead; ++i) {
    if (bp::Random::Value() < 0.25f) AIsHavingShield.push_back(i);
    identities[i] = NewAIIdentity(i);
  }
}

CharacterIdentity LevelDataManager::NewAIIdentity(int seat) {
  const CharacterData& ranges = CurrentCharacterData();
  CharacterIdentity identity;
  identity.name = DrawName(seat);
  identity.equipmentSet = NewEquipmentSet();
  const float w = bp::Random::Value();
  const FloatRange& interval = ranges.shootingIntervalRange;
  // Interpolates by hand between the ends of the range: from 1 to 3 seconds, a w of 0.25 gives
  // 1.5.
  identity.shootingInterval = interval.min + w * (interval.max - interval.min);
  identity.movementSpeed = UniformIn(ranges.movementSpeedRange);
  identity.movementSpeedForAIShooting = UniformIn(ranges.movementSpeedRangeForAIShooting);
  // The upper bound of the integer draw is exclusive, as DrawUntaken also relies on, so the offset
  // runs from -3 to 2. Ten games won gives levels 8 to 13, and a new player's opponents are held
  // at 1 or more.
  identity.level = std::max(GamesWon() + bp::Random::Range(-3, 3) + 1, 1);
  return identity;
}

std::string LevelDataManager::DrawName(int seat) const {
  // The draw stays inside the block of names worked out for this seat, not the whole list.
  const auto block = NamesAsset::BlockOf(static_cast<int>(names.size()), characterCount, seat);
  // No names at all: the seat's number keeps the AI players apart.
  if (block.count == 0) return "Player " + std::to_string(seat);
  return names[static_cast<std::size_t>(block.first + bp::Random::Range(0, block.count))];
}

Equippable::EquipmentSet LevelDataManager::NewEquipmentSet() {
  const CharacterData& items = CurrentCharacterData();
  auto* minigames = MinigameManager::Instance();
  // Without a minigame manager the ordinary clothes are used. Hair and shades come from the
  // level's lists in either case.
  const bool football = minigames && LevelKindOf(minigames->currentMinigame).footballKit;
  Equippable::EquipmentSet set;
  set.hair = DrawUntaken(items.hairs, TakenHairIndexes);
  set.shade = DrawUntaken(items.shades, TakenShadeIndexes);
  set.clothes =
      DrawUntaken(football ? specialClothes.footballClothes : items.clothes, TakenClothIndexes);
  return set;
}
