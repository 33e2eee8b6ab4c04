#include "content/weapons/HeadshotVolumes.h"

#include "content/weapons/ToolEffects.h"
#include "mechanics/HeadshotTrigger.h"
#include "platform/anim/Rig.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Colliders.h"

namespace content {

namespace {

struct Volume {
  bp::rig::Part part;
  SpecialShotTrigger::Type type;
  bp::Vec3 at;   // on the part, metres
  float radius;  // metres
};

// The head round its ragdoll capsule (a quarter metre long, 0.14 m round) down to the
// neck, short of the shoulders; the backside behind the hips.
constexpr Volume kVolumes[] = {
    {bp::rig::Part::Head, SpecialShotTrigger::Type::Headshot, {0.0f, 0.13f, 0.0f}, 0.19f},
    {bp::rig::Part::Hips, SpecialShotTrigger::Type::Buttshot, {0.0f, 0.02f, -0.1f}, 0.15f},
};

}  // namespace

void AddSpecialShotVolumes(bp::GameObject& character) {
  for (const Volume& volume : kVolumes) {
    bp::Transform* part = bp::rig::FindPart(character.GetTransform(), volume.part);
    if (!part) continue;
    bp::GameObject& holder = character.GetScene().CreateObject(
        volume.type == SpecialShotTrigger::Type::Headshot ? "HeadshotVolume" : "ButtshotVolume",
        part);
    // Out of the ragdoll's layer, which the walking capsules pass, and of every ray.
    holder.SetLayer(bp::Layers::kIgnoreRaycast);
    holder.GetTransform().SetLocalPosition(volume.at);
    auto& sphere = holder.AddComponent<bp::SphereCollider>();
    sphere.SetRadius(volume.radius);
    sphere.SetTrigger(true);
    auto& trigger = holder.AddComponent<SpecialShotTrigger>();
    trigger.trigger = volume.type;
    trigger.moneyTemplate = BuildFlyingMoney;
  }
}

}  // namespace content
