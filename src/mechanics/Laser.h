#pragma once
// An aim line from the gun: it runs along the laser's forward to the first thing it meets
// on `layers`, or far into the distance. Drawn by a line renderer on the same object.

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"

namespace bp {
class LineRenderer;
}

class Laser final : public bp::Component {
 public:
  // Metres the line reaches when it meets nothing.
  static constexpr float kReach = 5000.0f;

  void OnCreate() override;
  // After the animation has posed the gun for this frame.
  void OnLateFrame() override;

  bp::LayerMask layers = bp::LayerMask::All();
  bp::Ref<bp::LineRenderer> lr;
};
