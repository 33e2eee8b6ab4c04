/*
 * Turns the parts of a character rig into a chain of jointed capsule bodies. A fixed table drives
 * the build in one pass from the hips outward, and an array indexed by part remembers each body so
 * that later rows can connect to it. The resulting list is what SetRagdollDynamic takes to switch
 * the whole chain between following its transforms and being simulated.
 */
#include "platform/physics/Ragdoll.h"

#include <algorithm>

#include "platform/anim/Rig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Joints.h"
#include "platform/physics/Rigidbody.h"

namespace bp {
namespace {

using rig::Part;

enum class JointKind { None, Cone, Hinge };

struct PartSpec {
  Part part;
  Part joinedTo;
  Vec3 bone;        // from the joint to the far end, local space
  float massShare;  // relative
  bool trunk;       // thick
  JointKind joint;
  float limitA;  // cone: swing; hinge: min (degrees)
  float limitB;  // cone: twist; hinge: max (degrees)
};

// Parents before children, so every joint finds its parent's body. One row per part.
// clang-format off
constexpr PartSpec kSpecs[] = {
    {Part::Hips, Part::Hips, {0.0f, 0.15f, 0.0f}, 0.15f, true, JointKind::None, 0, 0},
    {Part::Spine, Part::Hips, {0.0f, 0.55f, 0.0f}, 0.20f, true, JointKind::Cone, 30, 20},
    {Part::Head, Part::Spine, {0.0f, 0.25f, 0.0f}, 0.08f, true, JointKind::Cone, 40, 40},
    {Part::UpperArmL, Part::Spine, {0.0f, -0.3f, 0.0f}, 0.035f, false, JointKind::Cone, 80, 30},
    {Part::LowerArmL, Part::UpperArmL, {0.0f, -0.36f, 0.0f}, 0.025f, false, JointKind::Hinge, -130, 0},
    {Part::UpperArmR, Part::Spine, {0.0f, -0.3f, 0.0f}, 0.035f, false, JointKind::Cone, 80, 30},
    {Part::LowerArmR, Part::UpperArmR, {0.0f, -0.36f, 0.0f}, 0.025f, false, JointKind::Hinge, -130, 0},
    {Part::UpperLegL, Part::Hips, {0.0f, -0.42f, 0.0f}, 0.10f, false, JointKind::Cone, 60, 20},
    {Part::LowerLegL, Part::UpperLegL, {0.0f, -0.5f, 0.0f}, 0.06f, false, JointKind::Hinge, 0, 130},
    {Part::UpperLegR, Part::Hips, {0.0f, -0.42f, 0.0f}, 0.10f, false, JointKind::Cone, 60, 20},
    {Part::LowerLegR, Part::UpperLegR, {0.0f, -0.5f, 0.0f}, 0.06f, false, JointKind::Hinge, 0, 130},
};
// clang-format on

void AddJoint(GameObject& object, const PartSpec& spec, Rigidbody& parent) {
  if (spec.joint == JointKind::Hinge) {
    auto& hinge = object.AddComponent<HingeJoint>();
    hinge.SetAxis(axis::Right);
    // The sign sets the bending direction: forearms run from -130 to 0 degrees and shins from 0 to
    // 130, so they fold opposite ways about the same axis.
    hinge.SetLimits(spec.limitA, spec.limitB);
    hinge.SetConnectedBody(&parent);
    return;
  }
  auto& cone = object.AddComponent<ConeTwistJoint>();
  // The twist axis runs along the bone, so limitB holds the roll about it and limitA the swing
  // away from it. No bone in the table has zero length, which normalize depends on.
  cone.SetAxis(glm::normalize(spec.bone));
  cone.SetLimits(spec.limitA, spec.limitB);
  cone.SetConnectedBody(&parent);
}

void AddCapsule(GameObject& object, const PartSpec& spec, const RagdollSettings& settings) {
  auto& capsule = object.AddComponent<CapsuleCollider>();
  const float radius = spec.trunk ? settings.trunkRadius : settings.limbRadius;
  capsule.SetRadius(radius);
  // Held at two radii or more. With default settings the hips come close to that floor: 0.15 +
  // 0.14 = 0.29 against 0.28.
  capsule.SetHeight(std::max(glm::length(spec.bone) + radius, 2.0f * radius));
  // The part's origin is at its joint, so half the bone vector is the middle of the limb.
  capsule.SetCenter(spec.bone * 0.5f);
}

}  // namespace

std::vector<Rigidbody*> BuildRagdoll(GameObject& root, const RagdollSettings& settings) {
  float shares = 0.0f;
  for (const PartSpec& spec : kSpecs) shares += spec.massShare;
  std::array<Rigidbody*, rig::kPartCount> bodies{};
  std::vector<Rigidbody*> built;
  for (const PartSpec& spec : kSpecs) {
    Transform* part = rig::FindPart(root.GetTransform(), spec.part);
    if (!part) {
      Log::Warning("Ragdoll for '{}': no part named '{}'; it gets no body", root.Name(),
                   rig::NameOf(spec.part));
      continue;
    }
    GameObject& object = part->Object();
    object.SetLayer(settings.layer);
    // The body first, so the capsule joins it directly.
    auto& body = object.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    // The shares add up to 0.87, so they are divided by their sum: of 60 kg the hips get 60 * 0.15
    // / 0.87, about 10.3. A missing part still counts in the sum, and its mass isn't passed on to
    // the others.
    body.SetMass(settings.totalMass * spec.massShare / shares);
    // A little damping settles the chain instead of leaving it jittering on the ground.
    body.SetDrag(0.1f);
    body.SetAngularDrag(0.8f);
    AddCapsule(object, spec, settings);
    // Null for the hips, and for a part whose parent wasn't found; such a part still gets its body
    // but no joint.
    Rigidbody* parent = bodies[rig::IndexOf(spec.joinedTo)];
    if (spec.joint != JointKind::None && parent) AddJoint(object, spec, *parent);
    bodies[rig::IndexOf(spec.part)] = &body;
    built.push_back(&body);
  }
  return built;
}

void SetRagdollDynamic(const std::vector<Rigidbody*>& bodies, bool dynamic) {
  for (Rigidbody* body : bodies) {
    body->SetKinematic(!dynamic);
    // SetKinematic returns early if the mode is unchanged, so the speeds are cleared here as well
    // and a repeated call still brings the bodies to rest.
    body->SetVelocity(Vec3(0.0f));
    body->SetAngularVelocity(Vec3(0.0f));
  }
}

}  // namespace bp
