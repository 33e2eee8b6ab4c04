/*
 * Checks the flat side view that PictureOf takes of a gun look. One test builds the same look as a
 * real model and compares it with the picture part by part; the other changes only the length and
 * follows the width, the cache and the clean-up. Both start from the first look of the shipped
 * weapons file, so they depend on that data.
 */
#include "content/weapons/GunPicture.h"

#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "content/weapons/GunModels.h"
#include "mechanics/Rifle.h"
#include "platform/engine/Find.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class GunPictureTest : public EngineFixture {
 protected:
  const content::WeaponCatalog catalog =
      content::LoadWeapons(content::DataFile::Load(content::WeaponsFilePath()));
};

TEST_F(GunPictureTest, EveryPartOfTheModelIsSeenFromTheSideBarrelToTheRight) {
  const content::GunLook& look = catalog.looks.front();
  GameObject& model = Create("Model");
  content::BuildGun(model, look, true);
  const auto renderers = model.GetComponentsInChildren<MeshRenderer>(true);
  const content::GunPicture& picture = content::PictureOf(*scene, look);
  // One part per renderer, so a mesh left out of the picture or drawn twice shows up here.
  ASSERT_EQ(picture.parts.size(), renderers.size());
  std::set<std::string> colours;
  for (const auto& part : picture.parts) {
    EXPECT_LT(part.min.x, part.max.x);
    EXPECT_LT(part.min.y, part.max.y);
    colours.insert(fmt::format("{},{},{}", part.color.r, part.color.g, part.color.b));
  }
  EXPECT_GE(colours.size(), 2u) << "the body and its trim";
  const Vec2 size = picture.max - picture.min;
  EXPECT_GT(size.x, 2.0f * size.y) << "a rifle is long along its barrel";
}

TEST_F(GunPictureTest, ALongerGunMakesAWiderPictureAndEachLookIsTakenOnce) {
  content::GunLook shorter = catalog.looks.front();
  content::GunLook longer = shorter;
  // Length is the only difference between the two looks, so the wider picture can come from
  // nothing else. The shipped look has to stay shorter than 1.6.
  longer.length = 1.6f;
  const content::GunPicture& a = content::PictureOf(*scene, shorter);
  const content::GunPicture& b = content::PictureOf(*scene, longer);
  EXPECT_GT((b.max - b.min).x, (a.max - a.min).x);
  // The same address means the second request was answered from what was kept. Callers hold these
  // references, so a later picture must not move an earlier one: a is read after b was taken.
  EXPECT_EQ(&content::PictureOf(*scene, longer), &b);
  Step();
  EXPECT_EQ(FindFirst<Rifle>(), nullptr) << "the models it looked at are gone";
}

}  // namespace
}  // namespace bp::test
