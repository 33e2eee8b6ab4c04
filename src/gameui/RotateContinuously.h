#pragma once
// Turns its object about the world's up axis at `speed` degrees a second of game time.

#include "platform/engine/Component.h"

class RotateContinuously final : public bp::Component {
 public:
  void OnFrame() override;

  float speed = 1.0f;
};
