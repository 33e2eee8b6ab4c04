/*
 * Keeps the tournament's field and its eliminations across rounds. OnNewGameStart sets
 * LevelDataManager::characterCount, and FindParticipants, AreAllAIsDead and later rounds all read
 * that number instead of working it out again. Eliminations live in two parallel stacks of names
 * and indexes, while PlayerInstances is rebuilt from the scene at every round. Characters are
 * therefore matched by index, not by object, when HideEliminated and ActivePlayers ask who is out.
 * The ranking methods copy a stack and pile the survivors on top.
 */
#include "tournament/PlayerHolder.h"

#include "characters/SeatPlacement.h"

#include <algorithm>

#include "core/LevelKinds.h"
#include "core/Provided.h"
#include "core/RandomChoice.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "progress/GameDataX.h"
#include "tournament/LevelDataManager.h"
#include "tournament/MinigameManager.h"

namespace {

using MainGame::Management::MinigameManager;
using MainGame::Management::MinigameType;

// A minigame level takes the full field; otherwise it grows by one character for every 11 wins, by
// integer division. With 10 wins, 10 / 11 + 5 gives 5; with 11 it gives 6; from 55 wins on it
// stays at 10.
int FieldSize() {
  auto* minigames = MinigameManager::Instance();
  const bool minigameLevel = minigames && IsMinigameLevel(minigames->CurrentMinigameFromData());
  if (minigameLevel) return PlayerHolder::MAX_CHARACTER_COUNT;
  return std::clamp(GameDataX::Statistics::GamesWon() / 11 + 5, 5,
                    PlayerHolder::MAX_CHARACTER_COUNT);
}

// The first match wins if two characters share an index; null means that none has it.
BasePlayer* FirstWithIndex(const std::vector<BasePlayer*>& players, int index) {
  auto found = std::find_if(players.begin(), players.end(),
                            [&](BasePlayer* p) { return p->index == index; });
  return found == players.end() ? nullptr : *found;
}

}  // namespace

// A std::stack can't be iterated, so a copy is emptied and the member keeps its order.
bool PlayerHolder::IsDead(int index) const {
  std::stack<int> dead = DeadPlayerIndexes;
  for (; !dead.empty(); dead.pop()) {
    if (dead.top() == index) return true;
  }
  return false;
}

std::vector<BasePlayer*> PlayerHolder::ActivePlayers() const {
  std::vector<BasePlayer*> active;
  for (const auto& player : PlayerInstances) {
    if (player && !IsDead(player->index)) active.push_back(player.Get());
  }
  return active;
}

// Compares the number of eliminations with the field less one. In a field of 5 the fourth
// elimination makes it true.
bool PlayerHolder::AreAllAIsDead() const {
  const int dead = static_cast<int>(DeadPlayerIndexes.size());
  bp::Log::Info("Dead AI Count: {}\nRemaining: {}", dead,
                LevelDataManager::characterCount - dead - 1);
  return dead >= LevelDataManager::characterCount - 1;
}

void PlayerHolder::OnNewGameStart() {
  const std::vector<BasePlayer*> all = bp::FindAll<BasePlayer>(true);
  // Has to be set before the loop and FindParticipants, which both take only indexes below it.
  LevelDataManager::characterCount = FieldSize();
  for (int i = 0; i < MAX_CHARACTER_COUNT; ++i) {
    BasePlayer* player = FirstWithIndex(all, i);
    if (!player) {
      bp::Log::Error("[PlayerHolder] the round scene has no character with index {}", i);
      continue;
    }
    player->Owner().SetActive(i < LevelDataManager::characterCount);
  }
  FindParticipants();
  // Emptied before HideEliminated, or characters eliminated in the last tournament would be hidden
  // again and get gravestones.
  DeadPlayerNames = {};
  DeadPlayerIndexes = {};
  HideEliminated();
}

void PlayerHolder::OnNewRound() {
  FindParticipants();
  HideEliminated();
}

void PlayerHolder::FindParticipants() {
  PlayerInstances.clear();
  for (BasePlayer* player : bp::FindAll<BasePlayer>(true)) {
    if (player->index < LevelDataManager::characterCount) PlayerInstances.emplace_back(player);
  }
}

void PlayerHolder::HideEliminated() {
  for (const auto& ref : PlayerInstances) {
    BasePlayer* player = ref.Get();
    if (!player) continue;
    const bool active = !IsDead(player->index);
    player->Owner().SetActive(active);
    if (active || gravestones.empty()) continue;
    // A character out of the tournament is not placed by its scene any more: its seat is
    // where the stone stands, not wherever the fresh object happens to be (on the bottle).
    const bp::Vec3 centre = SeatPlacement::circleCentre;
    const bp::Vec3 seat =
        SeatPlacement::SeatPosition(centre, SeatPlacement::seatCount, player->index, centre.y);
    bp::Transform* parent = gravestoneParent ? &gravestoneParent->GetTransform() : nullptr;
    // The stones are meshes without colliders: which one stands there is looks only.
    bp::Instantiate(
        Core::Utils::tamsel::ListExtensions::GetRandom(gravestones, bp::Random::Cosmetic()), seat,
        SeatPlacement::FacingBottle(seat, centre), parent);
  }
}

void PlayerHolder::OnCreate() {
  ComponentSingleton::OnCreate();
  Core::Provided<CharacterRoster>::BySingleton<PlayerHolder>();
}

// Compares addresses, so another object with the same index does not count as taking part.
bool PlayerHolder::TakesPart(const BasePlayer& player) const {
  return std::any_of(PlayerInstances.begin(), PlayerInstances.end(),
                     [&](const bp::Ref<BasePlayer>& p) { return p.Get() == &player; });
}

// Both stacks are pushed together so that the same depth means the same character in each. Call it
// once per elimination: AreAllAIsDead counts the entries.
void PlayerHolder::DeactivatePlayer(BasePlayer* player) {
  if (!player) return;
  DeadPlayerNames.push(player->Identity().name);
  DeadPlayerIndexes.push(player->index);
}

// Works on its own copy of the stack, so asking for a ranking eliminates nobody. With 3 and then 1
// eliminated, survivors 0, 2 and 4 and a win, the stack from the bottom is 3, 1, then 2 and 4 in
// random order, then 0.
template <typename Entry, typename Pick>
std::stack<Entry> PlayerHolder::FillRanking(std::stack<Entry> ranking, bool isWon, Pick pick,
                                            Entry own) const {
  std::vector<BasePlayer*> survivors;
  for (BasePlayer* player : ActivePlayers()) {
    // On a win index 0 is left out of the draw because `own` is pushed last; without a win it is
    // drawn like any other survivor.
    if (!isWon || player->index != 0) survivors.push_back(player);
  }
  while (!survivors.empty()) {
    BasePlayer* drawn = Core::Utils::tamsel::ListExtensions::GetRandom(survivors);
    survivors.erase(std::find(survivors.begin(), survivors.end(), drawn));
    ranking.push(pick(*drawn));
  }
  if (isWon) ranking.push(std::move(own));
  return ranking;
}

std::stack<std::string> PlayerHolder::GetRandomFilledDeadPlayerNames(bool isWon) const {
  return FillRanking(
      DeadPlayerNames, isWon, [](const BasePlayer& p) { return p.Identity().name; },
      GameDataX::PlayerData::PlayerName());
}

std::stack<int> PlayerHolder::GetRandomFilledDeadPlayerIndexes(bool isWon) const {
  return FillRanking(
      DeadPlayerIndexes, isWon, [](const BasePlayer& p) { return p.index; }, 0);
}
