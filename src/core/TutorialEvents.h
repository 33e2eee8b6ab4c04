#pragma once
// The main player's side of the dodge tutorial tells the UI above it when to show and hide
// the hint, through the event broker.

namespace MainGame::Tutorials {

// The game has just been frozen for the dodge hint.
struct DodgeHintDue {};
// The player dodged; the game runs again.
struct DodgeHintDone {};

}  // namespace MainGame::Tutorials
