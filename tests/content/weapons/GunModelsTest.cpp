/*
 * Builds guns from the shipped weapon catalogue and checks them as a player meets them: as
 * distinct models, in a holder's hand and as a pickup. The catalogue is loaded afresh for each
 * test, and its looks and weapons feed the templates and the model source that the holder and the
 * pickup draw on. Guns are built on demand and may be hidden, so several checks search inactive
 * objects too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "content/weapons/GunModels.h"
#include "mechanics/GunPickup.h"
#include "mechanics/Rifle.h"
#include "mechanics/WeaponHolder.h"
#include "platform/engine/Find.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class GunModelsTest : public EngineFixture {
 protected:
  const content::WeaponCatalog catalog =
      content::LoadWeapons(content::DataFile::Load(content::WeaponsFilePath()));

  // What a player sees of a gun: each part's shape, size and colour, in build order.
  static std::string Silhouette(const GameObject& gun) {
    // Names, world scales and colours go into the string, but positions do not: two guns that
    // differ only in where their parts sit count as alike.
    std::ostringstream out;
    for (const MeshRenderer* part : gun.GetComponentsInChildren<MeshRenderer>(true)) {
      const Vec3 s = part->GetTransform().LossyScale();
      const Color c = part->DrawnMaterial()->BaseColor();
      out << part->Owner().Name() << s.x << ',' << s.y << ',' << s.z << ':' << c.r << c.g << c.b
          << ';';
    }
    return out.str();
  }
};

TEST_F(GunModelsTest, EveryWeaponHasItsOwnGunWithAMuzzleAtTheFront) {
  std::set<std::string> silhouettes;
  for (const content::GunLook& look : catalog.looks) {
    GameObject& gun = Instantiate(content::GunTemplate(look, false));
    const auto* rifle = gun.GetComponent<Rifle>();
    ASSERT_NE(rifle, nullptr);
    ASSERT_TRUE(rifle->muzzle);
    EXPECT_TRUE(rifle->projectile);
    const auto parts = gun.GetComponentsInChildren<MeshRenderer>();
    // Starting from 0 means the front is never taken to lie behind the gun's own origin. The
    // muzzle may sit up to 0.1 behind the centre of the foremost part.
    float front = 0.0f;
    for (const MeshRenderer* part : parts)
      front = std::max(front, part->GetTransform().Position().z);
    EXPECT_GE(rifle->muzzle->GetTransform().Position().z, front - 0.1f)
        << "the bullets leave from the barrel's tip";
    silhouettes.insert(Silhouette(gun));
  }
  // The set drops repeats, so its size matches the number of looks only if every silhouette is
  // different.
  EXPECT_EQ(silhouettes.size(), catalog.looks.size()) << "no two guns look alike";
}

TEST_F(GunModelsTest, HolderBuildsAGunOnlyWhenItIsFirstCarried) {
  GameObject& hand = Create("Hand");
  auto& holder = hand.AddComponent<WeaponHolder>();
  holder.weaponMap.models = content::GunModels(catalog, false);
  const Weapon* third = catalog.weapons[2].get();
  EXPECT_FALSE(holder.weaponMap.IsBuilt(third));
  Rifle* gun = holder.GetWeapon(third);
  ASSERT_NE(gun, nullptr);
  EXPECT_FALSE(gun->Owner().ActiveSelf()) << "hidden until shown";
  EXPECT_EQ(holder.GetWeapon(third), gun) << "built once";
  // The one gun built is still inactive, so the search has to include inactive objects to count
  // it.
  EXPECT_EQ(FindAll<Rifle>(true).size(), 1u) << "the other 21 are not built";
  EXPECT_EQ(holder.GetWeapon(nullptr), nullptr);
}

TEST_F(GunModelsTest, PickupShowsOnlyTheChosenWeaponsModel) {
  GameObject& tool = Instantiate(content::GunPickupTemplate(content::GunModels(catalog, true)));
  auto* pickup = tool.GetComponentInChildren<GunPickup>();
  ASSERT_NE(pickup, nullptr);
  pickup->SetModel(catalog.weapons[5].get());
  // The second choice has to replace the first; with a single call, a model left showing would go
  // unnoticed.
  pickup->SetModel(catalog.weapons[9].get());
  ASSERT_NE(pickup->ShownModel(), nullptr);
  EXPECT_TRUE(pickup->ShownModel()->onlyModel);
  int shown = 0;
  for (const Rifle* model : FindAll<Rifle>(true)) shown += model->Owner().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(pickup->ShownModel()->Owner().ActiveSelf(), true);
}

}  // namespace
}  // namespace bp::test
