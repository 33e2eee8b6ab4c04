#pragma once
// The steering the main player runs by: the on-screen joystick's horizontal value, which
// its widget (or the autoplay bot) writes, with the keyboard's left and right on top.

#include "platform/engine/Component.h"

class Joystick final : public bp::Component {
 public:
  // -1 (full left) to 1 (full right).
  float Horizontal() const;
  void SetHorizontal(float value);

 private:
  float horizontal = 0.0f;
};
