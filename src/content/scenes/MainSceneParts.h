#pragma once
// The parts of the Main scene, one builder each.

#include <functional>

#include "content/screens/ScreenBuilder.h"
#include "content/weapons/WeaponData.h"
#include "platform/engine/Scene.h"
#include "tournament/PartyHouseData.h"

class AIPlayer;
class BasePlayer;
class MainPlayer;
class UIManager;

namespace content::scenes {

class MainMenuCanvas;

void AddRoundScreens(bp::Scene& scene, const WeaponCatalog& weapons);
// The ranking, verdict and lifetime record at a tournament's end, on its group's screen.
void BuildLeaderboardScreen(content::screens::ScreenBuilder& b, bp::GameObject& screen,
                            UIManager& ui);
// The podium past the finish line, hidden until a tournament ends.
void AddWinnerPodium(bp::Scene& scene);
// Boot's loading screen, which covers every reload of Main.
void AddLoadingScreen(bp::Scene& scene);
// A virtual camera for every view, and the main camera the brain moves.
void AddCameraViews(bp::Scene& scene);
// Seat 0 the main player, seats 1 to 9 the AI players.
void AddCharacters(bp::Scene& scene, const WeaponCatalog& weapons);
// The name over a character's head; before its player component, which looks it up.
void AddNameLabel(bp::GameObject& character);
// The puff left where a fallen body is taken away.
void AddDeathEffect(BasePlayer& player);
// The shield bubble every character may wear, hidden until a role uses it.
void AddShield(BasePlayer& player);
// The main player's warning of an AI's shot, and the marker over him at the bottle.
void AddTargetIndicator(MainPlayer& player);
void AddPlayerMarker(MainPlayer& player);
void AddNewOpponentMarker(AIPlayer& player);
// The running behaviour and the joystick it steers by, off until he runs.
void AddRunningGear(bp::GameObject& character);
// The party house of the menu: its screen now, its room when it first opens.
void AddPartyHouse(bp::Scene& scene, const PropCosts& costs);
// The round's UI manager, found while the scene is being built.
UIManager* RoundUI(bp::Scene& scene);
// The menu's canvas, whose entries open the screens built beside it; null without one.
MainMenuCanvas* MenuOf(UIManager& ui);
// The outfit screen over the menu; its preview stage when it first opens.
void AddOutfitScreen(bp::Scene& scene);
// A static slab under the circle and the course.
void AddGround(bp::Scene& scene);

}  // namespace content::scenes
