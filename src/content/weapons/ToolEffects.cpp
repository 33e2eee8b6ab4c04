/*
 * Builds three particle effects: a ring of rising sparks, a pop of confetti and a burst of money.
 * Their upward sprays come from child emitters made by UpwardEmitter, since an emitter sprays
 * along its own forward and the root should stay unturned. The one-off bursts take their basic
 * settings from AddBurst and change lifetime, gravity and spread; the zone sparks are set up by
 * hand because they flow steadily.
 */
#include "content/weapons/ToolEffects.h"

#include <cmath>

#include "content/weapons/ShotEffects.h"
#include "mechanics/SelfDestroyTimer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace content {

namespace {

constexpr int kZoneSparks = 10;
constexpr float kZoneRadius = 0.75f;  // metres
constexpr float kMoneySeconds = 2.0f;
const bp::Color kZoneGold = bp::Color::Hex(0xFFE066);
const bp::Color kNoteGreen = bp::Color::Hex(0x4CD964);
const bp::Color kCoinGold = bp::Color::Hex(0xFFC83D);

// An emitter under `root` that sprays along world up.
bp::GameObject& UpwardEmitter(bp::GameObject& root, const char* name, bp::Vec3 at) {
  bp::GameObject& emitter = root.GetScene().CreateObject(name, &root.GetTransform());
  emitter.GetTransform().SetLocalPosition(at);
  // Turns the emitter's forward from +Z to +Y. The rotation is local, so the spray points straight
  // up only while the root itself stands upright.
  emitter.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  return emitter;
}

void AddZoneSpark(bp::GameObject& root, float angle) {
  const bp::Vec3 at{kZoneRadius * std::sin(angle), 0.05f, kZoneRadius * std::cos(angle)};
  auto& sparks = UpwardEmitter(root, "Zone.Spark", at).AddComponent<bp::ParticleSystem>();
  // The sparks stay still until something starts them. At 7 a second and about one second of life,
  // each emitter then keeps around 7 in the air.
  sparks.main.playOnAwake = false;
  sparks.main.startLifetime = {0.8f, 1.2f};
  sparks.main.startSpeed = {0.5f, 0.9f};
  sparks.main.startSize = {0.08f, 0.14f};
  sparks.main.startColor = kZoneGold;
  sparks.emission.rateOverTime = 7.0f;
  sparks.shape.angle = 6.0f;
  sparks.colorOverLifetime = bp::Gradient(kZoneGold, kZoneGold.WithAlpha(0.0f));
  sparks.shader = bp::ShaderKind::Unlit;
}

// Falls back down after its burst, as money thrown up would.
void AddMoneyBurst(bp::GameObject& root, const char* name, bp::Color color, float size) {
  auto& burst = AddBurst(UpwardEmitter(root, name, bp::Vec3(0.0f)), 8, color, 2.5f, size);
  burst.main.startLifetime = {0.6f, 0.9f};
  burst.main.gravityModifier = 0.8f;
  burst.shape.angle = 35.0f;
  burst.endSizeFactor = 0.8f;
}

}  // namespace

void BuildZoneMarker(bp::GameObject& root) {
  root.SetName("Zone");
  for (int spark = 0; spark < kZoneSparks; ++spark) {
    // Ten sparks stand 36 degrees apart, starting on +Z: spark 0 is at z = 0.75 and spark 5
    // opposite it at z = -0.75.
    AddZoneSpark(root, 2.0f * glm::pi<float>() * static_cast<float>(spark) / kZoneSparks);
  }
}

void BuildToolSpawnEffect(bp::GameObject& root) {
  root.SetName("ToolSpawnEffect");
  AddBurst(root, 16, bp::Color::White(), 3.0f, 0.25f).shape.shape = bp::EmitterShape::Sphere;
  const auto& colors = PaintColors();
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // AddBurst takes one colour, so each paint colour has its own emitter; six colours with 5
    // pieces each make 30.
    auto& confetti =
        AddBurst(UpwardEmitter(root, "Confetti", bp::Vec3(0.0f)), 5, colors[i], 5.0f, 0.12f);
    confetti.main.startLifetime = {0.6f, 1.0f};
    confetti.main.gravityModifier = 0.5f;
    confetti.shape.angle = 40.0f;
    confetti.endSizeFactor = 1.0f;
  }
}

void BuildFlyingMoney(bp::GameObject& root) {
  root.SetName("FlyingMoney");
  // Small: the kill zoom looks at it from close by.
  AddMoneyBurst(root, "Money.Notes", kNoteGreen, 0.07f);
  AddMoneyBurst(root, "Money.Coins", kCoinGold, 0.05f);
  auto& timer = root.AddComponent<SelfDestroyTimer>();
  // The particles live 0.9 seconds at most, so they have faded out well before the object goes.
  timer.timer = kMoneySeconds;
  timer.startOnCreation = true;
}

}  // namespace content
