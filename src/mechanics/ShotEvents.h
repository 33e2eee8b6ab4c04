#pragma once
// What the guns, balls and eggs tell the round flow above them, through the event broker.
// They are published synchronously, so a listener can still read the sender's state.

#include "core/LevelKinds.h"
#include "platform/engine/Object.h"

namespace bp {
class GameObject;
}

namespace MainGame::Shots {

// The main player's last bullet is gone and the round may still be open.
struct LastBulletLanded {};

// A kill the round wants the slow-motion close-up of: the main player's last bullet, any of
// his bullets in one-kill play, an AI's scripted killing shot.
struct KillCamRequested {
  bp::Ref<bp::GameObject> target;
};

// A hit on the head or the backside.
struct SpecialShotHit {
  int type = 0;  // SpecialShotTrigger::Type
};

// The main player's ammunition changed, or he took up a tool, for the ammunition display.
// Eggs and kicks never run out: they come as infinite.
struct AmmoChanged {
  int remaining = 0;
  bool infinite = false;
  MainGame::Management::LevelTool tool = MainGame::Management::LevelTool::Rifle;
};

}  // namespace MainGame::Shots
