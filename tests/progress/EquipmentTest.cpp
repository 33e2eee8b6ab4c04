// Equipment items' identities and the clothes a bare body wears.

#include <gtest/gtest.h>

#include "core/TextUtils.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "progress/CharacterEquipmentController.h"
#include "progress/Equippable.h"
#include "support/EngineFixture.h"

namespace {

namespace MiscUtils = Core::Utils::tamsel::MiscUtils;

// An id that is already a GUID has to survive unchanged, since anything that refers to the item by
// id would otherwise lose it. Text that is not a GUID, such as "hair_01", is replaced just like an
// id that was never set.
TEST(EquippableTest, AnItemKeepsAValidIdAndAnyOtherIdIsReplacedByAFreshOne) {
  Equippable::Hair kept;
  kept.ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
  Equippable::EnsureUniqueID(kept);
  EXPECT_EQ(kept.ID, "0f8fad5b-d9cb-469f-a165-70867728950e");

  Equippable::Hair named, blank;
  named.ID = "hair_01";
  Equippable::EnsureUniqueID(named);
  Equippable::EnsureUniqueID(blank);
  EXPECT_TRUE(MiscUtils::IsGuidValid(named.ID)) << named.ID;
  EXPECT_TRUE(MiscUtils::IsGuidValid(blank.ID)) << blank.ID;
  // Guards against a fixed fallback value, which would be valid but shared by both items.
  EXPECT_NE(named.ID, blank.ID);
}

using CharacterEquipmentControllerTest = bp::test::EngineFixture;

// The body's mesh and the controller sit on separate objects, linked through
// CharacterMeshRenderer.
TEST_F(CharacterEquipmentControllerTest, DefaultClothesGoOnTheBodysSharedMaterial) {
  bp::GameObject& body = Create("Body");
  auto& controller = Create("Character").AddComponent<Character::CharacterEquipmentController>();
  controller.CharacterMeshRenderer =
      &bp::AddPrimitive(body, bp::PrimitiveShape::Box, bp::Color::White());
  auto worn = bp::Texture::Checker(bp::Color::White(), bp::Color::Black());
  // Puts a different texture on the body first, so the final check can pass only if
  // ActivateDefaultClothes really replaces it.
  controller.CharacterMeshRenderer->SharedMaterial()->SetTexture(bp::material_property::kMainTex,
                                                                 worn);
  auto defaults = std::make_shared<Equippable::ClothSet>();
  defaults->Texture = bp::Texture::Checker(bp::Color::Black(), bp::Color::White());
  controller.defaultClothes = defaults;

  controller.ActivateDefaultClothes();
  EXPECT_EQ(controller.CharacterMeshRenderer->SharedMaterial()->MainTexture(), defaults->Texture);
}

}  // namespace
