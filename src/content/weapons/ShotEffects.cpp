/*
 * Builds the bullet, the paint splat and the short particle effects of a shot. AddPaintProjectile
 * is the shared core: it gives a root its collider, body and Projectile, names BuildPaintDecal and
 * BuildImpactPuff as the templates for a hit, and starts a timer that clears a stray shot.
 * BuildBullet adds a slug, a trail and a muzzle flash to that. Flash and puff both start from
 * AddBurst and then override some of its settings.
 */
#include "content/weapons/ShotEffects.h"

#include "mechanics/Projectile.h"
#include "mechanics/SelfDestroyTimer.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace content {

namespace {

constexpr float kBulletRadius = 0.06f;  // metres
// A bullet that meets nothing is cleared away after this many seconds.
constexpr float kStrayBulletSeconds = 4.0f;
constexpr float kFlashSize = 0.08f;  // metres
constexpr float kPuffSize = 0.12f;

// Each call makes its own material, so objects built here don't share one that a colour change
// would alter for all.
bp::MeshRenderer& AddUnlit(bp::GameObject& object, bp::PrimitiveShape shape, bp::Color color) {
  auto material = std::make_shared<bp::Material>("Unlit", bp::ShaderKind::Unlit, color);
  auto& renderer = object.AddComponent<bp::MeshRenderer>(bp::PrimitiveMesh(shape), material);
  renderer.castShadows = false;
  return renderer;
}

void AddTrail(bp::GameObject& root) {
  bp::GameObject& trailObject = root.GetScene().CreateObject("Trail", &root.GetTransform());
  auto& trail = trailObject.AddComponent<bp::TrailRenderer>();
  trail.time = 0.25f;
  trail.startWidth = 0.09f;
  trail.endWidth = 0.0f;
  trail.minVertexDistance = 0.2f;
  trail.colorGradient = bp::Gradient(bp::Color::White(), bp::Color::White().WithAlpha(0.0f));
}

}  // namespace

// With a rate of 0, the single burst at time 0 is the only emission. `speed` and `size` are upper
// ends: a speed of 1.5 gives 0.75 to 1.5. Callers adjust the returned system for anything else.
bp::ParticleSystem& AddBurst(bp::GameObject& root, int count, bp::Color color, float speed,
                             float size) {
  auto& particles = root.AddComponent<bp::ParticleSystem>();
  particles.main.looping = false;
  particles.main.duration = 0.3f;
  particles.main.startLifetime = {0.15f, 0.35f};
  particles.main.startSpeed = {speed * 0.5f, speed};
  particles.main.startSize = {size * 0.6f, size};
  particles.main.startColor = color;
  particles.emission.rateOverTime = 0.0f;
  particles.emission.bursts = {{0.0f, count}};
  particles.colorOverLifetime = bp::Gradient(color, color.WithAlpha(0.0f));
  particles.shader = bp::ShaderKind::Unlit;
  return particles;
}

const std::vector<bp::Color>& PaintColors() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<bp::Color> colors = {bp::Color::Hex(0xFF3B6B), bp::Color::Hex(0x2EC4FF),
                                                bp::Color::Hex(0xFFD23F), bp::Color::Hex(0x7BE05A),
                                                bp::Color::Hex(0xB05CFF), bp::Color::Hex(0xFF8A3D)};
  return colors;
}

void BuildBullet(bp::GameObject& root) {
  root.SetName("Bullet");
  AddTrail(root);
  bp::GameObject& slug = root.GetScene().CreateObject("Slug", &root.GetTransform());
  // The stretch is on a child so that it doesn't distort the root's collider or the trail.
  slug.GetTransform().SetLocalScale({0.09f, 0.09f, 0.22f});
  AddUnlit(slug, bp::PrimitiveShape::Sphere, bp::Color::White());
  AddPaintProjectile(root, {kBulletRadius, false, kStrayBulletSeconds}, PaintColors())
      .muzzleEffect = BuildMuzzleFlash;
}

Projectile& AddPaintProjectile(bp::GameObject& root, const PaintShot& shot,
                               std::vector<bp::Color> colors) {
  root.SetLayer(bp::Layers::kBullet);
  root.AddComponent<bp::SphereCollider>().SetRadius(shot.radius);
  auto& body = root.AddComponent<bp::Rigidbody>();
  body.SetUseGravity(shot.falls);
  // A fast, small body can cross a thin collider between two physics steps; continuous detection
  // sweeps its path and catches the hit.
  body.SetCollisionDetectionMode(bp::CollisionDetection::Continuous);
  auto& projectile = root.AddComponent<Projectile>();
  projectile.useDecal = true;
  projectile.decalCube = BuildPaintDecal;
  projectile.colors = std::move(colors);
  projectile.useImpactEffect = true;
  projectile.impactEffect = BuildImpactPuff;
  // Counts from creation, so a shot that meets nothing doesn't stay in the scene for good.
  auto& timer = root.AddComponent<SelfDestroyTimer>();
  timer.timer = shot.lostAfter;
  timer.startOnCreation = true;
  return projectile;
}

void BuildPaintDecal(bp::GameObject& root) {
  root.SetName("PaintDecal");
  // A flat splat facing along the root's forward, with two droplets beside it.
  bp::GameObject& splat = root.GetScene().CreateObject("Splat", &root.GetTransform());
  // A cylinder's flat faces look along its Y axis; the quarter turn about X points them along the
  // root's forward, and the 0.012 scale becomes the splat's thickness.
  splat.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  splat.GetTransform().SetLocalScale({0.32f, 0.012f, 0.28f});
  AddUnlit(splat, bp::PrimitiveShape::Cylinder, bp::Color::White());
  auto& decal = root.AddComponent<SelfDestroyTimer>();
  // Splats go after half a minute, which keeps them from piling up without end.
  decal.timer = 30.0f;
  decal.startOnCreation = true;
}

void BuildMuzzleFlash(bp::GameObject& root) {
  root.SetName("MuzzleFlash");
  // A blink at the barrel: the kill zoom slows it down right beside the shooter's camera,
  // where anything larger or longer-lived fills the view.
  auto& flash = AddBurst(root, 14, bp::Color::Hex(0xFFC94A), 1.5f, kFlashSize);
  // Replaces the 0.15 to 0.35 seconds set by AddBurst.
  flash.main.startLifetime = {0.04f, 0.08f};
  flash.shape.angle = 20.0f;
}

void BuildImpactPuff(bp::GameObject& root) {
  root.SetName("ImpactPuff");
  // A slow puff that swells where the bullet struck, so it stays at the body.
  auto& puff = AddBurst(root, 18, bp::Color::Hex(0xFFFFFF, 0.9f), 0.9f, kPuffSize);
  // Sends the particles out in all directions. At no more than 0.9 metres a second for 0.35
  // seconds, they travel 0.315 metres at most.
  puff.shape.shape = bp::EmitterShape::Sphere;
  puff.endSizeFactor = 1.6f;
}

}  // namespace content
