// What the characters carry beyond the rig: the shield bubble, the main player's target
// indicator and the marker that points him out round the bottle, and his running gear.

#include <cmath>

#include "characters/AIPlayer.h"
#include "characters/BasePlayer.h"
#include "characters/Joystick.h"
#include "characters/MainPlayer.h"
#include "characters/RunningBehaviour.h"
#include "characters/Shield.h"
#include "content/props/PropKit.h"
#include "content/scenes/MainSceneParts.h"
#include "core/Palette.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Colliders.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"

namespace content::scenes {

namespace {

using bp::PrimitiveShape;

// A spark of the bubble's colour where it stopped a shot, gone a moment later.
void ShieldHitEffect(bp::GameObject& root) {
  PropKit kit;
  kit.Part(root.GetTransform(), "Spark", PrimitiveShape::Sphere, bp::Color::Hex(0x9BE7FF),
           {{0.0f, 0.0f, 0.0f}, bp::Vec3(0.35f)});
  bp::Destroy(root, 0.4f);
}

// A puff of pale smoke where a fallen body is taken away.
void DeathEffect(bp::GameObject& root) {
  root.SetName("DeathEffect");
  PropKit kit;
  constexpr int kPuffs = 6;
  for (int i = 0; i < kPuffs; ++i) {
    const float turn = glm::two_pi<float>() * static_cast<float>(i) / kPuffs;
    kit.Part(root.GetTransform(), "Puff", PrimitiveShape::Sphere, bp::Color::Hex(0xF2F4F8),
             {{0.4f * std::cos(turn), 0.3f, 0.4f * std::sin(turn)}, bp::Vec3(0.45f)});
  }
  // Big enough from the first frame to hide the body it replaces. Real time: it pops at
  // the same pace in a slowed kill, whose body lies until just before the reload.
  root.GetTransform().SetLocalScale(bp::Vec3(0.7f));
  const bp::Ref<bp::GameObject> puff = &root;
  bp::tween::ScaleTo(bp::tween::Tweens(), &root, bp::Vec3(1.1f), BasePlayer::kDeathEffectSeconds)
      .SetUnscaledTime()
      .OnComplete([puff] {
        if (auto* object = puff.Get()) bp::Destroy(*object);
      });
}

}  // namespace

void AddDeathEffect(BasePlayer& player) {
  player.onDeathEffect = DeathEffect;
}

void AddShield(BasePlayer& player) {
  bp::GameObject& character = player.Owner();
  PropKit kit;
  bp::GameObject& bubble = kit.Group(character.GetTransform(), "Shield", {0.0f, 1.05f, 0.0f});
  bubble.SetLayer(Shield::kLayer);
  kit.Part(bubble.GetTransform(), "Bubble", PrimitiveShape::Sphere, bp::Color::Hex(0x7FD8FF),
           {{0.0f, 0.0f, 0.0f}, bp::Vec3(1.8f)});
  // Small enough that a miss a metre aside passes it.
  auto& collider = bubble.AddComponent<bp::SphereCollider>();
  collider.SetRadius(0.85f);
  collider.SetTrigger(true);
  bubble.AddComponent<Shield>().onHitEffect = ShieldHitEffect;
  bubble.SetActive(false);
  player.shield = &bubble;
}

void AddTargetIndicator(MainPlayer& player) {
  PropKit kit;
  const Core::Palette& palette = Core::Palette::Current();
  const bp::Color warning = palette.warning;
  bp::GameObject& marker = kit.Group(player.GetTransform(), "TargetIndicator", {0, 2.75f, 0});
  // Upright, facing the follow view behind him: seen from there a flat ring is a thin line.
  kit.Part(marker.GetTransform(), "Ring", PrimitiveShape::Cylinder, warning,
           {{0.0f, 0.0f, 0.0f}, {0.9f, 0.05f, 0.9f}, {90.0f, 0.0f, 0.0f}});
  // The indicator scales the lock and the arrows themselves; their shapes sit inside. The
  // lock fills the ring, just in front of it.
  bp::GameObject& lock = kit.Group(marker.GetTransform(), "Lock", {0.0f, 0.0f, -0.06f});
  kit.Part(lock.GetTransform(), "Hexagon", PrimitiveShape::Cylinder, palette.warningCentre,
           {{0.0f, 0.0f, 0.0f}, {0.5f, 0.06f, 0.5f}, {90.0f, 0.0f, 0.0f}});
  // The arrows point the way the shot will pass; the left one is the right one mirrored.
  for (float side : {1.0f, -1.0f}) {
    bp::GameObject& arrow = kit.Group(marker.GetTransform(), side > 0 ? "ArrowRight" : "ArrowLeft",
                                      {side * 0.75f, 0.0f, 0.0f});
    // As tall as the ring, so the side the shot will pass reads from behind him.
    kit.Part(arrow.GetTransform(), "Head", PrimitiveShape::Cone, warning,
             {{0.35f, 0.0f, 0.0f}, {0.8f, 0.7f, 0.8f}, {0.0f, 0.0f, -90.0f}});
  }
  marker.SetActive(false);
  player.targetIndicator = &marker;
}

void AddPlayerMarker(MainPlayer& player) {
  PropKit kit;
  bp::GameObject& marker = kit.Group(player.GetTransform(), "YouMarker", {0.0f, 3.1f, 0.0f});
  kit.Part(marker.GetTransform(), "Arrow", PrimitiveShape::Cone, Core::Palette::Current().player,
           {{0.0f, 0.0f, 0.0f}, {0.35f, 0.45f, 0.35f}, {180.0f, 0.0f, 0.0f}});
  player.indicator = &marker;
}

// A golden star over an opponent who joins the tournament for the first time.
void AddNewOpponentMarker(AIPlayer& player) {
  PropKit kit;
  const bp::Color gold = bp::Color::Hex(0xFFC83D);
  bp::GameObject& marker = kit.Group(player.GetTransform(), "NewOpponent", {0.0f, 3.2f, 0.0f});
  // Five points round a round heart, standing up and facing the circle.
  kit.Part(marker.GetTransform(), "Heart", PrimitiveShape::Sphere, gold,
           {{0.0f, 0.0f, 0.0f}, {0.32f, 0.32f, 0.12f}});
  constexpr int kPoints = 5;
  for (int i = 0; i < kPoints; ++i) {
    const float turn = 360.0f * static_cast<float>(i) / kPoints;
    const float radians = glm::radians(turn);
    kit.Part(marker.GetTransform(), "Point", PrimitiveShape::Cone, gold,
             {{0.22f * std::sin(radians), 0.22f * std::cos(radians), 0.0f},
              {0.16f, 0.26f, 0.08f},
              {0.0f, 0.0f, -turn}});
  }
  marker.SetActive(false);
  player.newOpponentIdentifier = &marker;
}

void AddRunningGear(bp::GameObject& character) {
  auto& running = character.AddComponent<RunningBehaviour>();
  running.joystick = &character.AddComponent<Joystick>();
  running.SetEnabled(false);
}

}  // namespace content::scenes
