/*
 * Builds whole characters and checks their parts, the equipment catalogue they dress from, and
 * what is drawn as gear changes. The tests change outfits through EquipmentManager and observe the
 * result in CharacterEquipmentController, whose maps lead from an item to its scene objects, and
 * in the material of the torso renderer. Catalogue items serve as keys into those maps, so the
 * same shared items must be used on both sides. Visibility is judged by what is active in the
 * hierarchy, not by which objects exist, because taken-off pieces are kept for reuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/characters/Body.h"
#include "content/characters/CharacterBuilder.h"
#include "content/characters/EquipmentCatalogue.h"
#include "platform/anim/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "progress/CharacterEquipmentController.h"
#include "progress/EquipmentManager.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using Character::CharacterEquipmentController;
using Equippable::EquipmentManager;

class CharacterBuilderTest : public bp::test::EngineFixture {
 protected:
  // Steps once after building, so that the tests look at a character that has been through a frame
  // of the engine.
  bp::GameObject& Build(const CharacterLook& look = PartyLook(0)) {
    bp::GameObject& root = Create("Character");
    BuildCharacter(root, look);
    Step();
    return root;
  }
};

// Whether any object of the list is active in the hierarchy.
bool AnyShown(const Character::EqiupmentObjectMap& map, const Equippable::ItemPtr& item) {
  // An item that has not been worn yet has an empty list and so counts as not shown.
  for (const auto& object : map.at(item).data) {
    if (object->ActiveInHierarchy()) return true;
  }
  return false;
}

// The renderers under the root that draw.
std::set<const bp::MeshRenderer*> Drawn(const bp::GameObject& root) {
  // The search takes in inactive objects and the filter drops them again. Keeping pointers rather
  // than a count lets a caller tell whether the very same renderers draw before and after a
  // change.
  std::set<const bp::MeshRenderer*> drawn;
  for (const auto* renderer : root.GetComponentsInChildren<bp::MeshRenderer>(true)) {
    if (renderer->IsActiveAndEnabled()) drawn.insert(renderer);
  }
  return drawn;
}

TEST_F(CharacterBuilderTest, EveryRigPartIsBuiltAndDrawnWithTheComponentsThePlayersNeed) {
  bp::GameObject& root = Build();
  for (std::size_t i = 0; i < bp::rig::kPartCount; ++i) {
    const auto part = static_cast<bp::rig::Part>(i);
    bp::Transform* bone = bp::rig::FindPart(root.GetTransform(), part);
    ASSERT_NE(bone, nullptr) << bp::rig::NameOf(part);
    EXPECT_NE(bone->Object().GetComponentInChildren<bp::MeshRenderer>(), nullptr)
        << bp::rig::NameOf(part) << " has nothing drawn on it";
  }
  EXPECT_NE(root.GetComponent<bp::Animator>(), nullptr);
  EXPECT_NE(root.GetComponent<bp::CharacterController>(), nullptr);
  EXPECT_NE(root.GetComponent<EquipmentManager>(), nullptr);
  // The loop above has already asserted that each rig part exists, so the hips can be dereferenced
  // without another check.
  EXPECT_NE(bp::rig::FindPart(root.GetTransform(), bp::rig::Part::Hips)
                ->Object()
                .GetComponent<bp::Rigidbody>(),
            nullptr);
  auto* equipment = root.GetComponent<CharacterEquipmentController>();
  // Later tests read the clothes' print from this renderer's material, so it has to be the torso
  // and not some other body part.
  ASSERT_NE(equipment->CharacterMeshRenderer.Get(), nullptr);
  EXPECT_EQ(equipment->CharacterMeshRenderer->Owner().Name(), kTorsoName);
  EXPECT_EQ(log->Count(bp::LogLevel::Error, ""), 0);
}

TEST_F(CharacterBuilderTest, CatalogueHoldsTenDistinctItemsOfEachKind) {
  const EquipmentCatalogue& catalogue = Catalogue();
  // Collecting names in a set makes duplicates collapse: eleven items of which two share a name
  // count as ten.
  const auto names = [](const auto& items) {
    std::set<std::string> found;
    for (const auto& styled : items) {
      EXPECT_FALSE(styled.pieces.empty()) << styled.item->Name;
      found.insert(styled.item->Name);
    }
    return found.size();
  };
  EXPECT_GE(names(catalogue.hairs), 10u);
  EXPECT_GE(names(catalogue.shades), 10u);
  EXPECT_GE(names(catalogue.clothes), 10u);
  // Compared by pointer: every set must have a texture region object of its own, even though the
  // regions share one source texture.
  std::set<const bp::Texture*> prints;
  for (const auto& set : catalogue.clothes) prints.insert(set.item->Texture.get());
  EXPECT_EQ(prints.size(), catalogue.clothes.size()) << "each set has its own print";
  // One texture holds them all, so that every torso shares a batch; each its own tile.
  const bp::Texture& atlas = catalogue.defaultClothes->Texture->Source();
  // The corner of a region's UV rectangle identifies its tile. The default clothes go in first, so
  // the final size must be one more than the number of sets: ten sets need eleven different
  // corners.
  std::set<std::pair<float, float>> tiles{{catalogue.defaultClothes->Texture->UvRect().x,
                                           catalogue.defaultClothes->Texture->UvRect().y}};
  for (const auto& set : catalogue.clothes) {
    EXPECT_EQ(&set.item->Texture->Source(), &atlas) << set.item->Name;
    tiles.insert({set.item->Texture->UvRect().x, set.item->Texture->UvRect().y});
  }
  EXPECT_EQ(tiles.size(), catalogue.clothes.size() + 1);
}

TEST_F(CharacterBuilderTest, TheLookIsWornAndOnlyIt) {
  bp::GameObject& root = Build(PartyLook(3));
  const EquipmentCatalogue& catalogue = Catalogue();
  auto& equipment = *root.GetComponent<CharacterEquipmentController>();
  // One index runs through all three lists, so shades and clothes must be at least as long as
  // hairs. Party look 3 wears item 3 of each kind, so the expected value is true at index 3 and
  // false elsewhere.
  for (std::size_t i = 0; i < catalogue.hairs.size(); ++i) {
    EXPECT_EQ(AnyShown(equipment.hairs, catalogue.hairs[i].item), i == 3) << i;
    EXPECT_EQ(AnyShown(equipment.shades, catalogue.shades[i].item), i == 3) << i;
    EXPECT_EQ(AnyShown(equipment.clothes, catalogue.clothes[i].item), i == 3) << i;
  }
  EXPECT_EQ(equipment.CharacterMeshRenderer->DrawnMaterial()->MainTexture(),
            catalogue.clothes[3].item->Texture);
}

TEST_F(CharacterBuilderTest, SwappingEquipmentSwapsThePiecesInAndOut) {
  bp::GameObject& root = Build(PartyLook(0));
  const EquipmentCatalogue& catalogue = Catalogue();
  auto& manager = *root.GetComponent<EquipmentManager>();
  auto& equipment = *root.GetComponent<CharacterEquipmentController>();

  // Equip replaces all three slots in one call: hair 0 gives way to 5, clothes 0 to 7, and the
  // null in the middle clears the shade.
  manager.Equip(
      Equippable::EquipmentSet{catalogue.hairs[5].item, nullptr, catalogue.clothes[7].item});
  EXPECT_FALSE(AnyShown(equipment.hairs, catalogue.hairs[0].item));
  EXPECT_TRUE(AnyShown(equipment.hairs, catalogue.hairs[5].item));
  EXPECT_FALSE(AnyShown(equipment.shades, catalogue.shades[0].item)) << "an empty slot takes off";
  EXPECT_FALSE(AnyShown(equipment.clothes, catalogue.clothes[0].item));
  EXPECT_TRUE(AnyShown(equipment.clothes, catalogue.clothes[7].item));
  EXPECT_EQ(equipment.CharacterMeshRenderer->DrawnMaterial()->MainTexture(),
            catalogue.clothes[7].item->Texture);

  manager.RemoveAllGear();
  EXPECT_FALSE(AnyShown(equipment.hairs, catalogue.hairs[5].item));
  EXPECT_FALSE(AnyShown(equipment.clothes, catalogue.clothes[7].item));
  // With no clothes on, the torso must go back to the default print instead of keeping that of set
  // 7.
  EXPECT_EQ(equipment.CharacterMeshRenderer->DrawnMaterial()->MainTexture(),
            catalogue.defaultClothes->Texture);
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, ""), 0);
}

TEST_F(CharacterBuilderTest, OnlyWornItemsAreMadeAndAnItemWornAgainReusesItsPieces) {
  bp::GameObject& root = Build(PartyLook(1));
  const EquipmentCatalogue& catalogue = Catalogue();
  auto& manager = *root.GetComponent<EquipmentManager>();
  auto& equipment = *root.GetComponent<CharacterEquipmentController>();
  // Each catalogue item is a key in the maps from the start, but its list stays empty until the
  // item is first worn, which keeps unused gear out of the scene.
  EXPECT_TRUE(equipment.hairs.at(catalogue.hairs[4].item).data.empty());
  EXPECT_TRUE(equipment.shades.at(catalogue.shades[4].item).data.empty());
  EXPECT_TRUE(equipment.clothes.at(catalogue.clothes[4].item).data.empty());

  // Inactive renderers are counted too, so taking an item off does not lower the total and only
  // newly made pieces raise it.
  const std::size_t worn = root.GetComponentsInChildren<bp::MeshRenderer>(true).size();
  manager.SetHair(catalogue.hairs[4].item);
  const std::size_t withSecondHair = root.GetComponentsInChildren<bp::MeshRenderer>(true).size();
  EXPECT_GT(withSecondHair, worn);
  // Going from hair 4 to 1 and back to 4 would raise the total if either were built a second time.
  manager.SetHair(catalogue.hairs[1].item);
  manager.SetHair(catalogue.hairs[4].item);
  EXPECT_EQ(root.GetComponentsInChildren<bp::MeshRenderer>(true).size(), withSecondHair);
  EXPECT_TRUE(AnyShown(equipment.hairs, catalogue.hairs[4].item));
  EXPECT_FALSE(AnyShown(equipment.hairs, catalogue.hairs[1].item));
}

TEST_F(CharacterBuilderTest, HiddenCharacterDrawsNothingAndShownDrawsAllItDidBefore) {
  bp::GameObject& root = Build(PartyLook(2));
  auto& manager = *root.GetComponent<EquipmentManager>();
  // Must not be empty, or the comparison after showing the character again would prove nothing.
  const auto before = Drawn(root);
  ASSERT_FALSE(before.empty());

  manager.SetCharacterVisible(false);
  EXPECT_TRUE(Drawn(root).empty()) << Drawn(root).size() << " renderers still drawn";
  EXPECT_EQ(manager.Hair(), PartyLook(2).outfit.hair) << "hidden keeps what is worn";

  manager.SetCharacterVisible(true);
  EXPECT_EQ(Drawn(root), before);
  // The same renderers drawing is not enough; the torso must also still carry the outfit's print.
  const auto& torso = *root.GetComponent<CharacterEquipmentController>()->CharacterMeshRenderer;
  EXPECT_EQ(torso.DrawnMaterial()->MainTexture(), PartyLook(2).outfit.clothes->Texture);
}

// The body renderers under the root called `name` (both sides of a pair), and how many draw.
int DrawnNamed(const bp::GameObject& root, const std::string& name) {
  int drawn = 0;
  for (const auto* renderer : root.GetComponentsInChildren<bp::MeshRenderer>(true)) {
    if (renderer->Owner().Name() == name && renderer->IsActiveAndEnabled()) ++drawn;
  }
  return drawn;
}

TEST_F(CharacterBuilderTest, ClothesHideTheBodyUnderThemThroughHidingAndShowingTheCharacter) {
  bp::GameObject& root = Build(PartyLook(0));
  const EquipmentCatalogue& catalogue = Catalogue();
  auto& manager = *root.GetComponent<EquipmentManager>();
  const auto tracksuit =
      std::find_if(catalogue.clothes.begin(), catalogue.clothes.end(),
                   [](const auto& set) { return set.item->Name == "Tracksuit"; });
  ASSERT_NE(tracksuit, catalogue.clothes.end());
  // These parts come in left and right pairs, hence the exact counts of 2 when bare and 0 when
  // dressed. The list below includes the single torso, so it is only checked for being above zero.
  const std::vector<std::string> covered{"Body.Thigh", "Body.UpperArm", "Body.Shoe"};
  const std::vector<std::string> bare{"Body.Shin", "Body.LowerArm", "Body.Hand", kTorsoName};

  // Establishes that both sides are found and drawn while bare, so that a later count of 0 cannot
  // come from a misspelt or missing part.
  manager.RemoveAllGear();
  for (const auto& name : covered) EXPECT_EQ(DrawnNamed(root, name), 2) << name;
  manager.SetClothes(tracksuit->item);
  // Showing the character again must not simply switch every renderer on, or the covered parts
  // would come back under the tracksuit.
  manager.SetCharacterVisible(false);
  manager.SetCharacterVisible(true);
  for (const auto& name : covered) EXPECT_EQ(DrawnNamed(root, name), 0) << name << " under clothes";
  for (const auto& name : bare) EXPECT_GT(DrawnNamed(root, name), 0) << name;

  manager.RemoveAllGear();
  for (const auto& name : covered) EXPECT_EQ(DrawnNamed(root, name), 2) << name << " bare again";
}

TEST_F(CharacterBuilderTest, TenPartyLooksWearTenDifferentOutfits) {
  // Items are told apart by address, so two looks sharing a hair, shade or set of clothes would
  // leave the matching set with fewer than ten entries.
  std::set<const Equippable::EquippableBase*> hairs, shades, clothes;
  for (int i = 0; i < 10; ++i) {
    const CharacterLook look = PartyLook(i);
    hairs.insert(look.outfit.hair.get());
    shades.insert(look.outfit.shade.get());
    clothes.insert(look.outfit.clothes.get());
  }
  EXPECT_EQ(hairs.size(), 10u);
  EXPECT_EQ(shades.size(), 10u);
  EXPECT_EQ(clothes.size(), 10u);
}

}  // namespace
}  // namespace content
