/*
 * Builds the scene, the settings store and the object links on which the weapon reward and shop
 * tests run. The constructor installs the store first, then fills the catalogue, creates the
 * unlock records and builds the progress manager and the popup. Tests act through the component
 * pointers, which own nothing, and read cards and parts back through the static helpers.
 */
#pragma once
// The level end's weapon reward without its screens: a catalogue of five weapons (weapon i
// costs 250 i), the progress manager and a popup with its three cards, each card with the
// parts it shows and hides.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"
#include "progress/WeaponContainer.h"
#include "support/EngineFixture.h"
#include "tournament/ProgressManager.h"
#include "tournament/WeaponRewardPopup.h"
#include "tournament/WeaponShowcase.h"

namespace bp::test {

class WeaponRewardFixture : public EngineFixture {
 protected:
  static constexpr int kWeapons = 5;
  static constexpr int kPriceStep = 250;

  WeaponRewardFixture() {
    // Has to come before the other GameDataX calls, so that what they write lands in this
    // fixture's own store.
    GameDataX::SetStore(&store);
    catalogue = &Create("Weapons").AddComponent<WeaponContainer>();
    for (int i = 0; i < kWeapons; ++i) {
      auto weapon = std::make_shared<Weapon>();
      weapon->name = "Weapon " + std::to_string(i);
      catalogue->weapons.push_back(weapon);
      // Weapons and costs are parallel lists, matched by index. Weapon 0 costs nothing, weapon 2
      // costs 500 and weapon 4 costs 1000.
      catalogue->costs.push_back(kPriceStep * i);
    }
    GameDataX::WeaponProgress::CreateUnlocksIfAbsent();
    progress = &Create("Progress").AddComponent<ProgressManager>();
    GameObject& panel = Create("Panel");
    popup = &panel.AddComponent<WeaponRewardPopupContoller>();
    popup->singleGroup = &Hidden(panel, "Single").AddComponent<ui::CanvasGroup>();
    popup->multiGroup = &Hidden(panel, "Multi").AddComponent<ui::CanvasGroup>();
    popup->single = &Card(panel, "SingleCard");
    popup->multi1 = &Card(panel, "Multi1");
    popup->multi2 = &Card(panel, "Multi2");
    popup->multi1->other = popup->multi2;
    popup->multi2->other = popup->multi1;
    popup->x3Slot = &Hidden(panel, "X3Slot");
    popup->skipButton = &Hidden(panel, "Skip");
  }
  // The store is a member and is destroyed right after this body, so GameDataX must let go of it
  // here.
  ~WeaponRewardFixture() override { GameDataX::SetStore(nullptr); }

  const Weapon& At(int i) const { return *catalogue->weapons[static_cast<std::size_t>(i)]; }
  void UnlockUpTo(int last) {
    // The last index is included: UnlockUpTo(2) unlocks weapons 0, 1 and 2.
    for (int i = 0; i <= last; ++i) GameDataX::WeaponProgress::UnlockWeapon(At(i));
  }
  static int IndexOn(const Ref<WeaponShowcase>& card) {
    // A card that is gone and a card without a weapon both give -1, so a test table needs just one
    // value for either.
    const auto* live = card.Get();
    return live && live->weapon ? live->weapon->Index() : -1;
  }
  static bool Shown(const Ref<GameObject>& part) { return part.Get() && part->ActiveSelf(); }

  MemorySettingsStore store;
  WeaponContainer* catalogue = nullptr;
  ProgressManager* progress = nullptr;
  WeaponRewardPopupContoller* popup = nullptr;

 private:
  // Starts inactive, so a test that later finds the part active knows that the tested code
  // switched it on.
  GameObject& Hidden(GameObject& parent, const std::string& name) {
    GameObject& part = scene->CreateObject(name, &parent.GetTransform());
    part.SetActive(false);
    return part;
  }
  GameObject& Part(GameObject& parent, const std::string& name) {
    return scene->CreateObject(name, &parent.GetTransform());
  }
  // The choice between Part and Hidden gives a card its look before a purchase: the offers, the
  // price and the money icon are on, the marks for shortage and ownership are off.
  WeaponShowcase& Card(GameObject& panel, const std::string& name) {
    GameObject& card = Part(panel, name);
    auto& showcase = card.AddComponent<WeaponShowcase>();
    showcase.getWithMoney = &Part(card, "Money");
    showcase.getWithRewarded = &Part(card, "Rewarded");
    showcase.bucksIcon = &Part(card, "Bucks");
    showcase.notEnoughtFunds = &Hidden(card, "Short");
    showcase.equippedBtn = &Hidden(card, "Equipped");
    showcase.tick = &Hidden(card, "Tick");
    showcase.equippedBG = &Hidden(card, "EquippedBG");
    showcase.priceText = &Part(card, "Price").AddComponent<ui::Text>();
    showcase.headline = &Part(card, "Headline").AddComponent<ui::Text>();
    return showcase;
  }
};

}  // namespace bp::test
