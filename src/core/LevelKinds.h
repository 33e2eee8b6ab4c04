#pragma once
// What each level kind is: one row per MinigameType. Code asks these questions instead of
// comparing level kinds by hand, so a new kind is one enum value and one row.

#include <optional>
#include <span>
#include <string_view>

#include "core/CameraView.h"
#include "core/GameState.h"
#include "core/Map.h"
#include "core/UIGroup.h"

namespace MainGame::Management {

// What the shooter plays a level kind with.
enum class LevelTool { Rifle, Egg, Ball };

struct LevelKind {
  MinigameType type = MinigameType::Shooting;
  // The enumeration name, as analytics reports it ("Shooting", "Golf").
  std::string_view analyticsName = {};
  LevelTool tool = LevelTool::Rifle;
  // The header of the ball and egg screen ("Golf").
  std::string_view title = {};
  // The heading of the menu poster that announces the level; empty: no poster.
  std::string_view posterTitle = {};
  // The map it plays on; Shooting is the shooting rotation.
  content::MapKind mapSlot = content::MapKind::Shooting;
  // The view and the group of the main player's turn; no group: the rifle's screens
  // switch it themselves once he aims.
  Core::CameraView hittingView = Core::CameraView::ShootingUnfocused;
  std::optional<UIGroup> hittingGroup = std::nullopt;
  // The ball sits on a tee and is struck with the club.
  bool teedUp = false;
  // The opponents wear the football clothes.
  bool footballKit = false;
};

// Every level kind, in the order of the enumeration.
std::span<const LevelKind> LevelKinds();
const LevelKind& LevelKindOf(MinigameType minigame);

// Shooting and boss levels: the rifle, the scope, shot texts and pre-round offers.
bool IsRifleLevel(MinigameType minigame);
// Every level but the plain shooting one.
bool IsMinigameLevel(MinigameType minigame);
// Ball minigames aim with the ball camera and the football screen.
bool IsBallMinigame(MinigameType minigame);
// The golf club, the tee and the club's swing.
bool IsClubLevel(MinigameType minigame);
// The level plays on a map of its own rather than the shooting rotation.
bool HasOwnMap(MinigameType minigame);

}  // namespace MainGame::Management
