#include "tournament/PodiumCharacter.h"

#include "characters/AnimatorConstants.h"
#include "core/ShownName.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progress/EquipmentManager.h"

namespace {
// "CheerAnimationType" values of the cheer variants, the end excluded.
constexpr int kFirstCheer = 2;
constexpr int kCheerEnd = 8;
}  // namespace

void PodiumCharacter::OnCreate() {
  if (!animator) animator = Owner().GetComponentInChildren<bp::Animator>(true);
  if (!nameText) nameText = Owner().GetComponentInChildren<bp::ui::Text>(true);
}

void PodiumCharacter::Set(const CharacterIdentity& identity) {
  if (auto* gear = Owner().GetComponent<Equippable::EquipmentManager>()) {
    gear->Equip(identity.equipmentSet);
  }
  if (auto* name = nameText.Get()) {
    name->SetText(Core::Utils::tamsel::StringExtensions::NameAsRichText(identity.name));
  }
}

// The whole label, its plate with it.
void PodiumCharacter::ShowName(bool shown) {
  auto* name = nameText.Get();
  auto* label = name ? name->Owner().GetComponentInParent<bp::ui::Canvas>() : nullptr;
  if (label) label->Owner().SetActive(shown);
}

// Drawn from the cosmetic stream: how the podium cheers never changes a seeded game.
void PodiumCharacter::Animate() {
  auto* clips = animator.Get();
  if (!clips) return;
  const bp::RandomDraws looks = bp::Random::Cosmetic();
  clips->SetSpeed(looks.Range(0.9f, 1.1f));
  clips->SetInteger(AnimatorConstants::CheerType, looks.Range(kFirstCheer, kCheerEnd));
  clips->SetBool(AnimatorConstants::CheeringBool, true);
}
