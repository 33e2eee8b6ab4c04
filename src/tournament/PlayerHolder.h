#pragma once
// The roster: which characters take part in the tournament, who has been eliminated (in
// order), hiding the eliminated at every round behind a gravestone, and the final ranking.
// Lives in Boot; finds the freshly loaded round scene's characters at every round.

#include <stack>
#include <string>
#include <vector>

#include "characters/BasePlayer.h"
#include "characters/CharacterRoster.h"
#include "core/ComponentSingleton.h"
#include "platform/engine/Instantiate.h"

class PlayerHolder final : public Core::Utils::tamsel::ComponentSingleton<PlayerHolder>,
                           public CharacterRoster {
 public:
  void OnCreate() override;

  static constexpr int MAX_CHARACTER_COUNT = 10;

  // The participants not eliminated, in PlayerInstances order.
  std::vector<BasePlayer*> ActivePlayers() const override;
  bool AreAllAIsDead() const;

  // At the main menu: fixes the field for the tournament and forgets the eliminated.
  void OnNewGameStart();
  // At every round start: finds the round scene's participants and hides the eliminated.
  void OnNewRound();
  // Eliminated; the character stays until the next round hides it. Null is ignored.
  void DeactivatePlayer(BasePlayer* player) override;
  // Whether `player` is one of PlayerInstances.
  bool TakesPart(const BasePlayer& player) const override;

  // The final ranking read from the top: winner, runners-up (in random order), then the
  // eliminated from the last to the first. `isWon` is the tournament controller's flag:
  // when won, the player's own name (index 0) goes on top.
  std::stack<std::string> GetRandomFilledDeadPlayerNames(bool isWon) const;
  std::stack<int> GetRandomFilledDeadPlayerIndexes(bool isWon) const;

  // Set with the scene; an empty list places no gravestones.
  std::vector<bp::Template> gravestones;
  // Where gravestones go (the game manager's object, so they leave with the round scene);
  // a root of the active scene when unset.
  bp::Ref<bp::GameObject> gravestoneParent;

  std::vector<bp::Ref<BasePlayer>> PlayerInstances;
  std::stack<std::string> DeadPlayerNames;
  std::stack<int> DeadPlayerIndexes;

 private:
  bool IsDead(int index) const;
  void FindParticipants();
  void HideEliminated();
  template <typename Entry, typename Pick>
  std::stack<Entry> FillRanking(std::stack<Entry> ranking, bool isWon, Pick pick, Entry own) const;
};
