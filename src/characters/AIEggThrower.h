#pragma once
// The AI player in the egg level: the nest hands it the next egg as soon as one is thrown,
// so it aims again at once.

#include "characters/AIToolShooter.h"

class AIEggThrower final : public AIToolShooter {
 public:
  using AIToolShooter::AIToolShooter;

 protected:
  bp::Routine AfterTheShot() override;
};
