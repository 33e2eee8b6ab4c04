/*
 * Assembles a nest out of primitives and makes it a source of eggs, then defines the egg itself.
 * BuildEggNest hands BuildEgg to ThrowableResource as its template, and the EggThrower on the same
 * object throws from that supply. The egg gets its collider, flight, splat and clean-up from
 * AddPaintProjectile, as the bullet does, but with yolk colours.
 */
#include "content/weapons/EggNest.h"

#include "content/props/PropKit.h"
#include "content/weapons/ShotEffects.h"
#include "mechanics/EggThrower.h"
#include "mechanics/Projectile.h"
#include "mechanics/ThrowableResource.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace content {

namespace {

constexpr float kEggRadius = 0.09f;  // metres
constexpr float kLostEggSeconds = 5.0f;
const bp::Color kShell = bp::Color::Hex(0xFFF6E5);
const bp::Color kStraw = bp::Color::Hex(0xC89B4B);

std::vector<bp::Color> YolkColors() {
  return {bp::Color::Hex(0xFFD23F), bp::Color::Hex(0xFFB627), bp::Color::Hex(0xFFE66D)};
}

}  // namespace

void BuildEggNest(bp::GameObject& root) {
  root.SetName("EggNest");
  PropKit kit;
  bp::Transform& at = root.GetTransform();
  kit.Part(at, "Nest.Bowl", bp::PrimitiveShape::Cylinder, kStraw,
           {{0.0f, 0.08f, 0.0f}, {0.7f, 0.08f, 0.7f}});
  kit.Part(at, "Nest.Rim", bp::PrimitiveShape::Cylinder, Shade(kStraw, 0.8f),
           {{0.0f, 0.17f, 0.0f}, {0.78f, 0.03f, 0.78f}});
  const bp::Vec3 eggs[] = {{-0.12f, 0.24f, 0.05f}, {0.12f, 0.24f, -0.04f}, {0.0f, 0.25f, 0.14f}};
  for (const bp::Vec3& egg : eggs) {
    kit.Part(at, "Nest.Egg", bp::PrimitiveShape::Sphere, kShell, {egg, {0.16f, 0.2f, 0.16f}});
  }
  root.AddComponent<ThrowableResource>().throwableTemplate = BuildEgg;
  // After the supply, which it takes its eggs from.
  root.AddComponent<EggThrower>();
}

void BuildEgg(bp::GameObject& root) {
  root.SetName("Egg");
  PropKit kit;
  kit.Part(root.GetTransform(), "Egg.Shell", bp::PrimitiveShape::Sphere, kShell,
           {bp::Vec3(0.0f), {0.16f, 0.16f, 0.21f}});
  // Gravity is on, so an egg falls in an arc where the bullet flies straight. tintBody is off so
  // that the shell keeps its own colour while the splat takes a yolk one.
  AddPaintProjectile(root, {kEggRadius, true, kLostEggSeconds}, YolkColors()).tintBody = false;
}

}  // namespace content
