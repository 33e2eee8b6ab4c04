#pragma once
// Removes its object after a while: spent effects, balls left on the course, decals.

#include "platform/engine/Component.h"

class SelfDestroyTimer final : public bp::Component {
 public:
  void OnStart() override;

  // After `timer` seconds of game time.
  void StartTimer() { StartTimer(timer); }
  void StartTimer(float seconds);

  float timer = 10.0f;
  bool startOnCreation = false;
};
