// The winner podium: three blocks of gold, silver and bronze with a character on each,
// dressed when a tournament ends, and four confetti cannons round it.

#include <array>

#include "content/characters/CharacterBuilder.h"
#include "content/props/PropKit.h"
#include "content/scenes/MainSceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "tournament/PodiumCharacter.h"
#include "tournament/WinnerPodium.h"

namespace content::scenes {

namespace {

struct Step {
  const char* name;
  float x;
  float height;
  std::uint32_t color;
};

// The winner in the middle and highest, as the eye expects.
constexpr std::array kSteps{Step{"First", 0.0f, 1.1f, 0xF2C230},
                            Step{"Second", -1.75f, 0.75f, 0xC7CCD4},
                            Step{"Third", 1.75f, 0.45f, 0xCD8A4E}};
constexpr std::array kConfettiColors{0xFF6B6B, 0xFFD166, 0x4ECDC4, 0x8E7CFF};

// A block, and the spot on it where its character will stand.
bp::GameObject& AddPlace(PropKit& kit, bp::Transform& stage, const Step& step) {
  kit.Part(stage, std::string(step.name) + "Block", bp::PrimitiveShape::Box,
           bp::Color::Hex(step.color),
           {{step.x, step.height / 2.0f, 0.0f}, {1.35f, step.height, 1.35f}, {0.0f, 0.0f, 0.0f}});
  // Facing back down the course, to the camera.
  return kit.Group(stage, std::string(step.name) + "Spot", {step.x, step.height, 0.0f}, 180.0f);
}

// The seat's own body, as it sat round the bottle; the identity dresses it.
PodiumCharacter& MakeCharacter(bp::GameObject& spot, int seat) {
  bp::GameObject& character = bp::Instantiate(
      [seat](bp::GameObject& root) {
        root.SetName("PodiumCharacter");
        BuildCharacter(root, PartyLook(seat));
        // It stands on its block for show: nothing walks into it or it into anything.
        if (auto* capsule = root.GetComponent<bp::CharacterController>()) {
          capsule->SetEnabled(false);
        }
        AddNameLabel(root);
        auto& place = root.AddComponent<PodiumCharacter>();
        place.animator = root.GetComponent<bp::Animator>();
        place.nameText = root.GetComponentInChildren<bp::ui::Text>(true);
      },
      spot.GetTransform().Position(), spot.GetTransform().Rotation(), &spot.GetTransform());
  return *character.GetComponent<PodiumCharacter>();
}

bp::ParticleSystem& AddConfetti(bp::Transform& stage, int at) {
  bp::GameObject& cannon = stage.Object().GetScene().CreateObject("Confetti", &stage);
  const float side = at % 2 == 0 ? -1.0f : 1.0f;
  cannon.GetTransform().SetLocalPosition(
      {side * (2.7f + 0.6f * static_cast<float>(at / 2)), 0.2f, 0.8f});
  // Up and a little inwards, so the paper rains on the podium.
  cannon.GetTransform().SetLocalEulerAngles({-70.0f, side * -25.0f, 0.0f});
  auto& confetti = cannon.AddComponent<bp::ParticleSystem>();
  confetti.main.playOnAwake = false;
  confetti.main.looping = false;
  confetti.main.duration = 1.2f;
  confetti.main.startLifetime = {2.2f, 3.2f};
  confetti.main.startSpeed = {6.0f, 9.0f};
  confetti.main.startSize = {0.07f, 0.12f};
  confetti.main.startColor = bp::Color::Hex(kConfettiColors[static_cast<std::size_t>(at)]);
  confetti.main.gravityModifier = 0.25f;
  confetti.emission.rateOverTime = 60.0f;
  confetti.emission.bursts = {{0.0f, 60}};
  confetti.shape.angle = 20.0f;
  confetti.endSizeFactor = 0.8f;
  confetti.colorOverLifetime =
      bp::Gradient(confetti.main.startColor, confetti.main.startColor.WithAlpha(0.0f));
  confetti.shader = bp::ShaderKind::Unlit;
  return confetti;
}

}  // namespace

void AddWinnerPodium(bp::Scene& scene) {
  bp::GameObject& root = scene.CreateObject("WinnerPodium");
  auto& podium = root.AddComponent<WinnerPodium>();
  PropKit kit;
  bp::GameObject& stage = kit.Group(root.GetTransform(), "Stage", bp::Vec3(0.0f));
  for (std::size_t at = 0; at < kSteps.size(); ++at) {
    podium.spots[at] = &AddPlace(kit, stage.GetTransform(), kSteps[at]);
  }
  podium.makeCharacter = MakeCharacter;
  for (int at = 0; at < static_cast<int>(kConfettiColors.size()); ++at) {
    podium.confettis.push_back(&AddConfetti(stage.GetTransform(), at));
  }
  podium.stage = &stage;
  stage.SetActive(false);
}

}  // namespace content::scenes
