#pragma once
// Builds models out of primitives under a parent. Parts of one colour share one material,
// so a whole course holds a handful of materials; the renderer batches by mesh anyway.

#include <cstdint>
#include <map>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"

namespace bp {
class GameObject;
class Transform;
}  // namespace bp

namespace content {

// A part's pose relative to its parent: metres, scale factors, Euler degrees.
struct PartPose {
  bp::Vec3 position{0.0f};
  bp::Vec3 scale{1.0f};
  bp::Vec3 euler{0.0f};
};

// A cylinder's pose that spans from `from` to `to`, `thickness` metres across.
PartPose Rod(bp::Vec3 from, bp::Vec3 to, float thickness);

// The colour darkened (factor below 1) or lightened, alpha kept.
inline bp::Color Shade(bp::Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// For parts lying flat on the ground (the track, its pads and markings): their shadow would
// be thinner than a texel of the shadow map, yet they cost as much there as anything.
void CastNoShadow(bp::GameObject& part);

class PropKit {
 public:
  // An empty object that groups parts: at `position`, turned by `yaw` degrees.
  bp::GameObject& Group(bp::Transform& parent, std::string name, bp::Vec3 position,
                        float yaw = 0.0f);
  bp::GameObject& Part(bp::Transform& parent, std::string name, bp::PrimitiveShape shape,
                       bp::Color color, const PartPose& pose);
  bp::GameObject& MeshPart(bp::Transform& parent, std::string name, bp::MeshPtr mesh,
                           bp::Color color, const PartPose& pose);

  // The shared lit material of a colour.
  bp::MaterialPtr MaterialFor(bp::Color color);
  std::size_t MaterialCount() const { return materials_.size(); }

 private:
  std::map<std::uint32_t, bp::MaterialPtr> materials_;
};

}  // namespace content
