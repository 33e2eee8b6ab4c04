#pragma once
// The level data: an identity for every seat once per tournament (name, outfit, speeds,
// displayed level) drawn from the current tournament's ranges, and the per-level answers
// (single or multi shot, money per AI shot, shields). Lives in Boot; identities, taken
// lists and shields outlive the round scene.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "characters/CharacterRoster.h"
#include "characters/SeatPlacement.h"
#include "core/ComponentSingleton.h"
#include "progress/OneKillRule.h"
#include "tournament/LevelData.h"

class LevelDataManager final : public Core::Utils::tamsel::ComponentSingleton<LevelDataManager>,
                               public CharacterIdentities,
                               public OneKillRule {
 public:
  // Characters in the current tournament, the main player included (5 to 10); the seats
  // keep it, for the characters take their seats by it.
  static inline int& characterCount = SeatPlacement::seatCount;
  // Returns the static state to its start value (tests).
  static void ResetStatics() { characterCount = 5; }

  static constexpr std::array<int, 22> shootingPrizeData{
      5, 5, 5, 5, 5, 25, 10, 10, 50, 10, 50, 10, 10, 10, 50, 15, 15, 15, 75, 15, 20, 100};
  static constexpr const char* kDefaultIdentityName = "Zelmar";

  void OnCreate() override;
  void OnStart() override;

  const LevelData& CurrentLevelData() const;
  const CharacterData& CurrentCharacterData() const;
  bool IsSingleShoot() const override;
  int MoneyBonusOnAIShot() const;
  bool DoesAIHaveShield(int index) const override;
  void OnAIsShieldShot(int index) override;
  CharacterIdentity GetIdentity(int index) const override;
  void RefreshMainPlayerIdentity();
  // Once per tournament, at the menu, after the roster's OnNewGameStart.
  void OnNewGame();

  // Set with the scene.
  std::string namesAsset;  // the names text
  SpecialClothes specialClothes;
  std::vector<LevelData> data;

  std::vector<std::string> names;
  std::map<int, CharacterIdentity> identities;
  std::vector<int> TakenClothIndexes;
  std::vector<int> TakenHairIndexes;
  std::vector<int> TakenShadeIndexes;
  std::vector<int> AIsHavingShield;

 private:
  std::string DrawName(int seat) const;
  Equippable::EquipmentSet NewEquipmentSet();
  CharacterIdentity NewAIIdentity(int seat);
};
