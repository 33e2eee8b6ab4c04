/*
 * Creates the objects that props are made of, as children in the parent's scene, and gives them
 * mesh, pose and material. Groups are empty objects that carry a pose for their children; parts
 * add a renderer. Materials are kept per kit and looked up by colour, so parts built with the same
 * kit share them.
 */
#include "content/props/PropKit.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

// Clamping first keeps the result within eight bits, so an out-of-range value cannot spill into
// its neighbour's bits. 0.5 becomes 128.
std::uint32_t Channel(float value, int shift) {
  return static_cast<std::uint32_t>(std::lround(bp::Clamp01(value) * 255.0f)) << shift;
}

// Colours that look the same share a material: eight bits a channel are enough.
std::uint32_t ColorKey(bp::Color color) {
  return Channel(color.r, 24) | Channel(color.g, 16) | Channel(color.b, 8) | Channel(color.a, 0);
}

void Place(bp::GameObject& object, const PartPose& pose) {
  bp::Transform& transform = object.GetTransform();
  transform.SetLocalPosition(pose.position);
  transform.SetLocalScale(pose.scale);
  transform.SetLocalEulerAngles(pose.euler);
}

}  // namespace

// `thickness` is the diameter. The result is in the space of `from` and `to`, so the part must be
// a child of that same transform.
PartPose Rod(bp::Vec3 from, bp::Vec3 to, float thickness) {
  const bp::Vec3 along = to - from;
  const float length = glm::length(along);
  // Coinciding ends have no direction, and dividing by the length would fail.
  if (length <= 0.0f) return {from, {thickness, 0.0f, thickness}, {}};
  const bp::Vec3 direction = along / length;
  // The up vector must not run along the direction, or the look rotation is undefined; nearly
  // vertical rods use forward instead.
  const bp::Vec3 up = std::abs(direction.y) > 0.99f ? bp::axis::Forward : bp::axis::Up;
  // The cylinder's axis is its Y: pitch it onto +Z, then turn +Z onto the direction.
  const bp::Quat rotation = bp::LookRotation(direction, up) * bp::Euler(90.0f, 0.0f, 0.0f);
  // A cylinder is two units tall, hence half the length: a rod of 6 gets a Y scale of 3.
  return {(from + to) * 0.5f, {thickness, length * 0.5f, thickness}, bp::EulerAngles(rotation)};
}

void CastNoShadow(bp::GameObject& part) {
  // Objects without a renderer, such as groups, are left as they are.
  if (auto* renderer = part.GetComponent<bp::MeshRenderer>()) renderer->castShadows = false;
}

bp::GameObject& PropKit::Group(bp::Transform& parent, std::string name, bp::Vec3 position,
                               float yaw) {
  bp::GameObject& group = parent.Object().GetScene().CreateObject(std::move(name), &parent);
  Place(group, {position, bp::Vec3{1.0f}, {0.0f, yaw, 0.0f}});
  return group;
}

bp::GameObject& PropKit::Part(bp::Transform& parent, std::string name, bp::PrimitiveShape shape,
                              bp::Color color, const PartPose& pose) {
  bp::GameObject& part = MeshPart(parent, std::move(name), bp::PrimitiveMesh(shape), color, pose);
  // The renderer was just added by MeshPart, so the lookup cannot come back empty.
  part.GetComponent<bp::MeshRenderer>()->SetPrimitive(shape);
  return part;
}

bp::GameObject& PropKit::MeshPart(bp::Transform& parent, std::string name, bp::MeshPtr mesh,
                                  bp::Color color, const PartPose& pose) {
  bp::GameObject& part = parent.Object().GetScene().CreateObject(std::move(name), &parent);
  Place(part, pose);
  // The pose is set beforehand, so the object already has its final local scale when its shadow is
  // decided.
  bp::DropShadowIfSmall(part.AddComponent<bp::MeshRenderer>(std::move(mesh), MaterialFor(color)));
  return part;
}

bp::MaterialPtr PropKit::MaterialFor(bp::Color color) {
  // A reference to the stored slot, so filling it below also caches it. The first colour with a
  // given key decides the material's exact colour, and changing that material affects every part
  // sharing it.
  bp::MaterialPtr& material = materials_[ColorKey(color)];
  if (!material) material = std::make_shared<bp::Material>("Prop", bp::ShaderKind::Lit, color);
  return material;
}

}  // namespace content
