#pragma once
// The named full-screen UI groups. Here, below the UI, so that the table of level kinds can
// say which group a level aims in.

enum class UIGroup {
  None = 0,
  HomeScreen = 1,
  Bottle = 2,
  Shooting = 3,
  Football = 4,
  Running = 5,
  Leaderboard = 6,
  RoundEnd = 7,
  ContinuePanel = 8,
  WeaponRewardPanel = 9,
  ClothingRewardPanel = 10,
  MinigamePoster = 11,
  SkipLevelPanel = 12,
  NoAmmo = 13,
  MultiShootUnlockPanel = 14,
  PartyHouse = 15,
};
