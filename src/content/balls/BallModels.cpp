#include "content/balls/BallModels.h"

#include "content/props/PropKit.h"
#include "mechanics/Ball.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace content {

namespace {

struct BallKind {
  const char* name;
  float diameter;  // metres
  float mass;      // kilograms
  bp::Color arc;
};

const BallKind kFootball{"Football", 0.26f, 0.45f, bp::Color::Hex(0xFFFFFF)};
const BallKind kGolfBall{"GolfBall", 0.12f, 0.05f, bp::Color::Hex(0xFFF3A0)};
const BallKind kPilatesBall{"PilatesBall", 0.62f, 1.2f, bp::Color::Hex(0xFFD1F0)};

// The golf club from the grip to the middle of its head, downwards.
constexpr float kClubReach = -0.78f;

// Round dots at even steps, smaller and fainter towards the landing: the near end is where
// the kick starts, the far end only a guide.
void AddArc(bp::GameObject& root, bp::Color color) {
  bp::GameObject& arc = root.GetScene().CreateObject("Arc", &root.GetTransform());
  auto& line = arc.AddComponent<bp::LineRenderer>();
  line.useWorldSpace = false;
  line.dotSpacing = 0.7f;
  line.startWidth = 0.16f;
  line.endWidth = 0.09f;
  line.colorGradient = bp::Gradient(color.WithAlpha(0.95f), color.WithAlpha(0.35f));
  line.SetEnabled(false);
}

// A kinematic ball on the "Bullet" layer, so that it passes the walking capsules and meets
// the runners' limbs, as the bullets do.
Ball& AddBallBody(bp::GameObject& root, const BallKind& kind) {
  root.SetName(kind.name);
  root.SetLayer(bp::Layers::kBullet);
  root.GetTransform().SetLocalScale(bp::Vec3(kind.diameter));
  root.AddComponent<bp::SphereCollider>().SetRadius(0.5f);
  auto& body = root.AddComponent<bp::Rigidbody>();
  body.SetMass(kind.mass);
  body.SetKinematic(true);
  body.SetDrag(0.05f);
  body.SetAngularDrag(0.8f);
  body.SetCollisionDetectionMode(bp::CollisionDetection::Continuous);
  AddArc(root, kind.arc);
  auto& ball = root.AddComponent<Ball>();
  ball.onHitEffect = BuildBallHitBurst;
  return ball;
}

// Patches round the ball in the pattern's two bands and its poles.
void AddPatches(PropKit& kit, bp::Transform& at, bp::Color color) {
  const bp::Vec3 spots[] = {{0.0f, 1.0f, 0.0f},    {0.0f, -1.0f, 0.0f},  {1.0f, 0.3f, 0.0f},
                            {-1.0f, 0.3f, 0.0f},   {0.0f, 0.3f, 1.0f},   {0.0f, 0.3f, -1.0f},
                            {0.7f, -0.4f, 0.7f},   {-0.7f, -0.4f, 0.7f}, {0.7f, -0.4f, -0.7f},
                            {-0.7f, -0.4f, -0.7f}, {0.7f, 0.55f, 0.7f},  {-0.7f, 0.55f, -0.7f}};
  for (const bp::Vec3& spot : spots) {
    const bp::Vec3 normal = glm::normalize(spot);
    bp::GameObject& patch = kit.Part(at, "Football.Patch", bp::PrimitiveShape::Cylinder, color,
                                     {normal * 0.47f, {0.34f, 0.08f, 0.34f}, bp::Vec3(0.0f)});
    patch.GetTransform().SetRotation(bp::LookRotation(normal) * bp::Euler(90.0f, 0.0f, 0.0f));
  }
}

}  // namespace

void BuildFootball(bp::GameObject& root) {
  AddBallBody(root, kFootball);
  PropKit kit;
  bp::Transform& at = root.GetTransform();
  kit.Part(at, "Football.Leather", bp::PrimitiveShape::Sphere, bp::Color::Hex(0xF7F7F2), {});
  AddPatches(kit, at, bp::Color::Hex(0x1E1E24));
}

void BuildGolfBall(bp::GameObject& root) {
  Ball& ball = AddBallBody(root, kGolfBall);
  PropKit kit;
  bp::Transform& at = root.GetTransform();
  kit.Part(at, "GolfBall.Shell", bp::PrimitiveShape::Sphere, bp::Color::Hex(0xFDFDFD), {});
  // The spawner lifts a golf ball by its own height: the tee fills the gap and stays behind.
  // (A cylinder is two units tall.)
  bp::GameObject& tee = kit.Group(at, "GolfBall.Tee", {0.0f, -0.5f, 0.0f});
  kit.Part(tee.GetTransform(), "GolfBall.TeePeg", bp::PrimitiveShape::Cylinder,
           bp::Color::Hex(0xE8483B), {{0.0f, -0.5f, 0.0f}, {0.22f, 0.5f, 0.22f}});
  kit.Part(tee.GetTransform(), "GolfBall.TeeCup", bp::PrimitiveShape::Cone,
           bp::Color::Hex(0xE8483B),
           {{0.0f, -0.08f, 0.0f}, {0.6f, 0.16f, 0.6f}, {180.0f, 0.0f, 0.0f}});
  ball.stand = &tee;
}

void BuildPilatesBall(bp::GameObject& root) {
  AddBallBody(root, kPilatesBall);
  PropKit kit;
  bp::Transform& at = root.GetTransform();
  kit.Part(at, "PilatesBall.Skin", bp::PrimitiveShape::Sphere, bp::Color::Hex(0xB36BE8), {});
  kit.Part(at, "PilatesBall.Seam", bp::PrimitiveShape::Cylinder, bp::Color::Hex(0x8E45C9),
           {bp::Vec3(0.0f), {1.01f, 0.04f, 1.01f}});
  kit.Part(at, "PilatesBall.Valve", bp::PrimitiveShape::Cylinder, bp::Color::Hex(0xF1E4FA),
           {{0.0f, 0.0f, 0.5f}, {0.06f, 0.03f, 0.06f}, {90.0f, 0.0f, 0.0f}});
}

void BuildGolfClub(bp::GameObject& root) {
  root.SetName("GolfClub");
  PropKit kit;
  bp::Transform& at = root.GetTransform();
  // Held at the grip; as long as the hanging arm reaches, so that at rest the head sits on
  // the grass beside the tee instead of the shaft standing through it into the ground.
  kit.Part(at, "GolfClub.Grip", bp::PrimitiveShape::Cylinder, bp::Color::Hex(0x22252B),
           Rod({0.0f, 0.05f, 0.0f}, {0.0f, -0.2f, 0.0f}, 0.035f));
  kit.Part(at, "GolfClub.Shaft", bp::PrimitiveShape::Cylinder, bp::Color::Hex(0xC9CED6),
           Rod({0.0f, -0.2f, 0.0f}, {0.0f, kClubReach + 0.05f, 0.0f}, 0.015f));
  kit.Part(at, "GolfClub.Head", bp::PrimitiveShape::RoundedBox, bp::Color::Hex(0x9AA3AE),
           {{0.05f, kClubReach, 0.0f}, {0.13f, 0.05f, 0.05f}});
  root.SetActive(false);
}

void BuildBallHitBurst(bp::GameObject& root) {
  root.SetName("BallHitBurst");
  auto& burst = root.AddComponent<bp::ParticleSystem>();
  burst.main.looping = false;
  burst.main.duration = 0.4f;
  burst.main.startLifetime = {0.3f, 0.6f};
  burst.main.startSpeed = {2.0f, 5.0f};
  burst.main.startSize = {0.08f, 0.16f};
  burst.main.startColor = bp::Color::Hex(0xFFE14D);
  burst.emission.rateOverTime = 0.0f;
  burst.emission.bursts = {{0.0f, 24}};
  burst.shape.shape = bp::EmitterShape::Sphere;
  burst.colorOverLifetime =
      bp::Gradient(bp::Color::Hex(0xFFE14D), bp::Color::Hex(0xFF6B3D).WithAlpha(0.0f));
  burst.shader = bp::ShaderKind::Unlit;
}

}  // namespace content
