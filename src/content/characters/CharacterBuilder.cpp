/*
 * Assembles a character on a bare root: skeleton first, then the body pieces and anchors that hang
 * on its parts, then equipment, capsule, ragdoll and animator. The body's renderers are gathered
 * in a list and by name, so that each clothes set can be tied to the body pieces it covers.
 * Clothes, hair and shades are stored as build functions, not objects, which keeps an unworn item
 * free of scene objects. The look's outfit goes on last, once the equipment controller and its
 * maps exist.
 */
#include "content/characters/CharacterBuilder.h"

#include <cassert>
#include <map>
#include <string>

#include "characters/BasePlayer.h"
#include "characters/Ragdoll.h"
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

// Lists each item with the pieces that show it, made when it is first worn.
template <typename Item>
void AddWardrobe(bp::GameObject& root, const std::vector<StyledItem<Item>>& items,
                 Character::EqiupmentObjectMap& map) {
  for (const StyledItem<Item>& styled : items) {
    // The function keeps references to the root and to the catalogue entry, so both must outlive
    // it. The entry does, because Catalogue() returns a static; passing a temporary list of items
    // here would leave the references dangling.
    map[styled.item].build = [&root, &styled] { return BuildPieces(root, styled.pieces); };
  }
}

void AddAnchor(bp::GameObject& root, const char* name, bp::rig::Part part, bp::Vec3 at) {
  bp::Transform* bone = bp::rig::FindPart(root.GetTransform(), part);
  bp::GameObject& anchor = root.GetScene().CreateObject(name, bone);
  // `at` is in root space at the rest pose, like a Piece's centre; taking off the joint's rest
  // position makes it local to the bone, so the anchor then follows the animation.
  anchor.GetTransform().SetLocalPosition(at - RestPosition(part));
}

struct BodyRenderers {
  std::vector<bp::Ref<bp::MeshRenderer>> all;
  std::multimap<std::string, bp::Ref<bp::MeshRenderer>> byName;
  bp::MeshRenderer* torso = nullptr;
};

BodyRenderers RenderersOf(const std::vector<bp::Ref<bp::GameObject>>& body) {
  BodyRenderers renderers;
  for (const auto& piece : body) {
    auto* renderer = piece->GetComponent<bp::MeshRenderer>();
    renderers.all.emplace_back(renderer);
    renderers.byName.emplace(piece->Name(), renderer);
    if (piece->Name() == kTorsoName) renderers.torso = renderer;
  }
  return renderers;
}

// Both sides of a paired body piece share its name, so a pair of trouser legs hides both.
void AddCoveredBody(const std::vector<StyledItem<Equippable::ClothSet>>& sets,
                    const BodyRenderers& body, CharacterEquipmentController& equipment) {
  for (const auto& set : sets) {
    for (const Piece& piece : set.pieces) {
      if (!piece.covers) continue;
      const auto [first, last] = body.byName.equal_range(piece.covers);
      assert(first != last && "a clothes piece covers a body piece that exists");
      // A paired piece such as a long sleeve over "Body.UpperArm" adds two renderers here. A set
      // whose pieces cover nothing gets no entry at all.
      for (auto it = first; it != last; ++it) equipment.coveredBody[set.item].push_back(it->second);
    }
  }
}

void AddEquipment(bp::GameObject& root, BodyRenderers body) {
  const EquipmentCatalogue& catalogue = Catalogue();
  auto& equipment = root.AddComponent<CharacterEquipmentController>();
  equipment.defaultClothes = catalogue.defaultClothes;
  equipment.CharacterMeshRenderer = body.torso;
  AddCoveredBody(catalogue.clothes, body, equipment);
  AddCoveredBody(catalogue.footballKits, body, equipment);
  equipment.bodyRenderers = std::move(body.all);
  equipment.ActivateEquipment(catalogue.defaultClothes);
  AddWardrobe(root, catalogue.hairs, equipment.hairs);
  AddWardrobe(root, catalogue.shades, equipment.shades);
  AddWardrobe(root, catalogue.clothes, equipment.clothes);
  // Kits share the map of the clothes, since both are ClothSets worn in the same slot; the item
  // pointer as key keeps them apart.
  AddWardrobe(root, catalogue.footballKits, equipment.clothes);
}

}  // namespace

void BuildCharacter(bp::GameObject& root, const CharacterLook& look) {
  // Must come first: BuildPieces asserts that the parts exist, and AddAnchor parents to them.
  bp::rig::BuildSkeleton(root);
  const auto body = BuildPieces(root, BodyPieces(look));
  AddAnchor(root, kHeadAnchor, bp::rig::Part::Head, {0, 2.6f, 0});
  AddAnchor(root, kHandAnchor, bp::rig::Part::HandR, {0.25f, 0.9f, 0.05f});
  AddEquipment(root, RenderersOf(body));

  auto& capsule = root.AddComponent<bp::CharacterController>();
  capsule.SetRadius(kCapsuleRadius);
  capsule.SetHeight(kCapsuleHeight);
  // Half of 2.1 puts the centre at 1.05, so the capsule's bottom rests at the root's origin, where
  // the feet stand.
  capsule.SetCenter({0.0f, kCapsuleHeight / 2.0f, 0.0f});
  bp::BuildRagdoll(root);
  // The slow-motion zoom on a shot character looks at its hip.
  if (bp::Transform* hips = bp::rig::FindPart(root.GetTransform(), bp::rig::Part::Hips)) {
    hips->Object().SetTag(std::string(BasePlayer::kHipTag));
  }
  root.AddComponent<Ragdoll>();

  root.AddComponent<bp::Animator>().SetController(CharacterAnimatorController());
  root.AddComponent<Equippable::EquipmentManager>().Equip(look.outfit);
}

}  // namespace content
