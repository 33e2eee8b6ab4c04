#pragma once
// What the UI manager drives without knowing how it is drawn: the scene's widgets
// implement these, and the manager finds them among the objects it was given.

#include <string_view>

#include "gameui/MoneyDisplay.h"
#include "mechanics/ShotEvents.h"
#include "platform/engine/Component.h"

// A canned animation started by name ("Play", "DodgeTutorial", "Drag", "Release", ...).
// Unknown names are ignored, as an animator ignores a trigger it has no transition for.
class UiAnimator : public bp::Component {
 public:
  virtual void SetTrigger(std::string_view name) = 0;
};

// What the main player has left to hit with.
class AmmoDisplay : public bp::Component {
 public:
  virtual void Show(const MainGame::Shots::AmmoChanged& ammo) = 0;
};

// The one-time hint of the first shooting turn.
class ShootingHint : public bp::Component {
 public:
  virtual void Show() = 0;
};
