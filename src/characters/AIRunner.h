#pragma once
// The AI player as a runner: it runs its lane to the finish through its navigator, steps
// past the line out of the way of those behind, and cheers at the main player.

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/math/Math.h"

class BasePlayer;
class CharacterControllerNavigator;

class AIRunner {
 public:
  AIRunner(BasePlayer& body, const bp::Ref<CharacterControllerNavigator>& navigator)
      : body(body), navigator(navigator) {}

  void Run();
  void Stop();
  // The navigator's finish action.
  void OnFinishCrossed();
  bool IsCheering() const { return cheering.IsRunning(); }

  // Where a runner of seat `index` waits once past the finish line at `finish`: in its
  // lane, the seats sharing a lane a metre apart.
  static bp::Vec3 ClearSpot(bp::Vec3 finish, int index, int characterCount);

 private:
  bp::Routine Cheer();

  BasePlayer& body;
  const bp::Ref<CharacterControllerNavigator>& navigator;
  bp::RoutineHandle cheering;
};
