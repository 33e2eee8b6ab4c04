/*
 * Checks the shop's lookups by item type over a container that the fixture fills with two hairs,
 * one pair of shades and one set of clothes. The type argument picks the list, and the ID is
 * matched only within it.
 */
#include "progress/EquippableContainer.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

template <typename T>
std::shared_ptr<const T> Item(const char* id, const char* name) {
  auto item = std::make_shared<T>();
  item->ID = id;
  item->Name = name;
  return item;
}

class EquippableContainerTest : public bp::test::EngineFixture {
 protected:
  EquippableContainerTest() : shop(Create("Shop").AddComponent<Market::EquippableContainer>()) {
    shop.Hairs = {Item<Equippable::Hair>("h1", "Quiff"), Item<Equippable::Hair>("h2", "Afro")};
    shop.Shades = {Item<Equippable::Shade>("s1", "Aviators")};
    // The same ID as a hair: a lookup keeps to its kind.
    shop.Clothes = {Item<Equippable::ClothSet>("h2", "Sailor")};
  }
  Market::EquippableContainer& shop;
};

TEST_F(EquippableContainerTest, LookupsKeepToTheirKind) {
  EXPECT_EQ(shop.GetAll().size(), 4u);
  EXPECT_EQ(shop.GetAll()[2]->Name, "Aviators") << "hairs, then shades, then clothes";
  EXPECT_EQ(shop.Get<Equippable::Hair>("h2")->Name, "Afro");
  EXPECT_EQ(shop.Get<Equippable::ClothSet>("h2")->Name, "Sailor");
  // The ID exists in both other lists, so a search across kinds would find something here.
  EXPECT_EQ(shop.Get<Equippable::Shade>("h2"), nullptr);
  EXPECT_EQ(shop.GetDefault<Equippable::Hair>()->Name, "Quiff");
  // An emptied list has no first item to offer, so the default is null.
  shop.Shades.clear();
  EXPECT_EQ(shop.GetDefault<Equippable::Shade>(), nullptr);
}

TEST_F(EquippableContainerTest, TheDumpListsOneKindByName) {
  // Afro comes first although Quiff was added before it: the order is by name.
  EXPECT_EQ(shop.Dumplog<Equippable::Hair>(), "\nh2    Afro\nh1    Quiff\n");
}

}  // namespace
