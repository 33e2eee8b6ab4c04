#pragma once
// The weapon screens of the round scene: the level end's weapon reward panel (its three
// layouts, the cards, the skip button and the triple-money slot) and the menu's weapon
// shop. Weapon pictures are taken from the catalogue's 3D gun models.

#include "content/weapons/WeaponData.h"

namespace bp {
class GameObject;
}  // namespace bp
class UIManager;

namespace content::screens {
class ScreenBuilder;
}  // namespace content::screens

namespace content::hud {

// The name of the triple-money slot in the one-card layout, where the money offer builds.
inline constexpr const char* kX3SlotName = "X3Slot";
// The buttons' names, for those who look for them (the autoplay bot, tests).
inline constexpr const char* kBuyWithMoneyName = "BuyWithMoney";
inline constexpr const char* kGetByAdvertisementName = "GetByAdvertisement";
inline constexpr const char* kGotItName = "GotIt";
inline constexpr const char* kSkipButtonName = "Skip";
inline constexpr const char* kShopBackName = "ShopBack";

// Fills the WeaponRewardPanel group's `screen`.
void BuildWeaponRewardPanel(screens::ScreenBuilder& b, bp::GameObject& screen, UIManager& ui,
                            const WeaponCatalog& catalog);
// The shop over every group of `canvas`, hidden; WeaponCanvas::Show opens it.
void BuildWeaponShop(screens::ScreenBuilder& b, bp::GameObject& canvas,
                     const WeaponCatalog& catalog);

}  // namespace content::hud
