#include "content/characters/CharacterBuilder.h"

#include "content/characters/Body.h"
#include "content/characters/CharacterAnimation.h"
#include "content/characters/EquipmentCatalogue.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/MeshRenderer.h"
#include "progress/CharacterEquipmentController.h"
#include "progress/EquipmentManager.h"

namespace content {
namespace {

using Character::CharacterEquipmentController;

// Builds each item's pieces switched off and lists them under the item.
template <typename Item>
void AddWardrobe(bp::GameObject& root, const std::vector<StyledItem<Item>>& items,
                 Character::EqiupmentObjectMap& map) {
  for (const StyledItem<Item>& styled : items) {
    auto objects = BuildPieces(root, styled.pieces);
    for (const auto& object : objects) object->SetActive(false);
    map[styled.item].data = std::move(objects);
  }
}

void AddAnchor(bp::GameObject& root, const char* name, bp::rig::Part part, bp::Vec3 at) {
  bp::Transform* bone = bp::rig::FindPart(root.GetTransform(), part);
  bp::GameObject& anchor = root.GetScene().CreateObject(name, bone);
  anchor.GetTransform().SetLocalPosition(at - RestPosition(part));
}

bp::MeshRenderer* TorsoOf(const std::vector<bp::Ref<bp::GameObject>>& body) {
  for (const auto& piece : body) {
    if (piece->Name() == kTorsoName) return piece->GetComponent<bp::MeshRenderer>();
  }
  return nullptr;
}

void AddEquipment(bp::GameObject& root, bp::MeshRenderer* torso) {
  const EquipmentCatalogue& catalogue = Catalogue();
  auto& equipment = root.AddComponent<CharacterEquipmentController>();
  equipment.defaultClothes = catalogue.defaultClothes;
  equipment.CharacterMeshRenderer = torso;
  equipment.ActivateEquipment(catalogue.defaultClothes);
  AddWardrobe(root, catalogue.hairs, equipment.hairs);
  AddWardrobe(root, catalogue.shades, equipment.shades);
  AddWardrobe(root, catalogue.clothes, equipment.clothes);
}

}  // namespace

void BuildCharacter(bp::GameObject& root, const CharacterLook& look) {
  bp::rig::BuildSkeleton(root);
  const auto body = BuildPieces(root, BodyPieces(look));
  AddAnchor(root, kHeadAnchor, bp::rig::Part::Head, {0, 2.6f, 0});
  AddAnchor(root, kHandAnchor, bp::rig::Part::HandR, {0.25f, 0.9f, 0.05f});
  AddEquipment(root, TorsoOf(body));

  auto& capsule = root.AddComponent<bp::CharacterController>();
  capsule.SetRadius(kCapsuleRadius);
  capsule.SetHeight(kCapsuleHeight);
  capsule.SetCenter({0.0f, kCapsuleHeight / 2.0f, 0.0f});
  bp::BuildRagdoll(root);

  root.AddComponent<bp::Animator>().SetController(CharacterAnimatorController());
  root.AddComponent<Equippable::EquipmentManager>().Equip(look.outfit);
}

}  // namespace content
