#include "PhysicsFixture.h"
#include "platform/anim/Rig.h"
#include "platform/physics/Joints.h"
#include "platform/physics/Ragdoll.h"

namespace bp::test {
namespace {

using RagdollTest = PhysicsFixture;

rig::Part PartNamed(std::string_view name) {
  const auto found = std::find(rig::kPartNames.begin(), rig::kPartNames.end(), name);
  return static_cast<rig::Part>(found - rig::kPartNames.begin());
}

// The widest swing the part's joint allows, in degrees.
float SwingLimitOf(const GameObject& part) {
  if (const auto* cone = part.GetComponent<ConeTwistJoint>()) return cone->SwingLimit();
  if (const auto* hinge = part.GetComponent<HingeJoint>()) {
    return std::max(std::abs(hinge->MinAngle()), std::abs(hinge->MaxAngle()));
  }
  return 0.0f;
}

TEST_F(RagdollTest, DroppedRagdollStaysConnectedAndComesToRest) {
  Ground();
  GameObject& character = Create("Character");
  character.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
  rig::BuildSkeleton(character);
  const std::vector<Rigidbody*> bodies = BuildRagdoll(character);
  ASSERT_EQ(bodies.size(), 11u);
  Steps(5);  // animated: the kinematic parts hold the pose
  EXPECT_NEAR(bodies[0]->GetTransform().Position().y, 2.95f, 1e-4f);

  SetRagdollDynamic(bodies, true);
  float worstGap = 0.0f;
  float worstOverLimit = 0.0f;
  for (int step = 0; step < 400; ++step) {
    Steps(1);
    for (const Rigidbody* body : bodies) {
      const Transform& part = body->GetTransform();
      const rig::Part which = PartNamed(part.Object().Name());
      if (rig::IsRoot(which)) continue;
      // The joint sits at the part's origin, and at the rest offset in its parent; at
      // rest every part is unrotated against its parent, so the swing is between up axes.
      const Transform& parent = *part.Parent();
      worstGap = std::max(
          worstGap, glm::distance(parent.TransformPoint(rig::RestOffset(which)), part.Position()));
      const float swing = Angle(parent.Up(), part.Up());
      worstOverLimit = std::max(worstOverLimit, swing - SwingLimitOf(part.Object()));
    }
  }
  EXPECT_LT(worstGap, 0.1f);
  EXPECT_LT(worstOverLimit, 15.0f);
  for (const Rigidbody* body : bodies) {
    EXPECT_LT(glm::length(body->Velocity()), 0.1f) << body->Owner().Name();
    EXPECT_LT(body->GetTransform().Position().y, 1.0f) << body->Owner().Name();
  }
}

}  // namespace
}  // namespace bp::test
