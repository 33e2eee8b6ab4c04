// Unlock progress of the weapon and outfit catalogues.

#include <algorithm>

#include "platform/engine/Log.h"
#include "progress/GameDataX.h"
#include "progress/OutfitContainer.h"
#include "progress/WeaponContainer.h"

namespace {

using SettingsKeys::WithSuffix;

// Holds a percentage, where 100 means unlocked. The suffix is the outfit's index, so giving an
// outfit another index would attach it to another outfit's saved progress.
auto ClothUnlockKey(int outfitIndex) {
  return WithSuffix(SettingsKeys::ClothUnlockPrefix, outfitIndex);
}
// Kept apart from the percentage, so an outfit can be unlocked and still unclaimed.
auto ClaimedKey(int outfitIndex) {
  return WithSuffix(SettingsKeys::IsOutfitClaimedPrefix, outfitIndex);
}

}  // namespace

// Weapons.

void GameDataX::WeaponProgress::CreateUnlocksIfAbsent() {
  // An array that is already stored is left as it is, whatever its length or flags, so calling
  // this on every start loses no unlocks.
  if (Has(SettingsKeys::UnlockedWeapons)) return;
  std::vector<bool> unlocked(kUnlockSlots, false);
  unlocked[0] = true;
  Set(SettingsKeys::UnlockedWeapons, unlocked);
}

void GameDataX::WeaponProgress::UnlockWeapon(const Weapon& weapon) {
  // The flags are stored as one array, so a single unlock reads them all, changes one and writes
  // them all back.
  std::vector<bool> unlocked = Get(SettingsKeys::UnlockedWeapons);
  const int index = weapon.Index();
  // The limit is the length of the stored array, not kUnlockSlots, since the two can differ.
  if (index < 0 || index >= static_cast<int>(unlocked.size())) {
    bp::Log::Error(
        "[Data] Cannot unlock weapon \"{}\": its index {} has no flag in \"{}\" ({} flags); the "
        "catalogue holds at most {} weapons",
        weapon.Name(), index, SettingsKeys::UnlockedWeapons.name, unlocked.size(), kUnlockSlots);
    return;
  }
  unlocked[static_cast<std::size_t>(index)] = true;
  // Raised even when the weapon was already unlocked; a refused index returns above and raises
  // nothing.
  SetNewUnlockWaiting(true);
  Set(SettingsKeys::UnlockedWeapons, unlocked);
}

bool GameDataX::WeaponProgress::IsWeaponUnlocked(const Weapon& weapon) {
  return IsWeaponUnlocked(weapon.Index());
}

bool GameDataX::WeaponProgress::IsWeaponUnlocked(int index) {
  const std::vector<bool> unlocked = Get(SettingsKeys::UnlockedWeapons);
  // The range tests must come first, as they guard the element access. An index outside the array
  // counts as locked.
  return index >= 0 && index < static_cast<int>(unlocked.size()) &&
         unlocked[static_cast<std::size_t>(index)];
}

std::vector<const Weapon*> GameDataX::WeaponProgress::NextTwoWeaponsToUnlock() {
  std::vector<const Weapon*> next;
  const WeaponContainer* catalogue = WeaponContainer::Instance();
  if (!catalogue) return next;
  const std::vector<bool> unlocked = Get(SettingsKeys::UnlockedWeapons);
  // Stops at two weapons or at the end of the flags, so the result may hold fewer than two. Flags
  // 1, 0, 1, 0, 0 give weapons 1 and 3.
  for (std::size_t i = 0; i < unlocked.size() && next.size() < 2; ++i) {
    if (unlocked[i]) continue;
    // A locked slot whose lookup gives null is passed over without using up one of the two places.
    if (const Weapon* weapon = catalogue->GetWeaponOfIndex(static_cast<int>(i))) {
      next.push_back(weapon);
    }
  }
  return next;
}

bool GameDataX::WeaponProgress::IsWeaponTried(const Weapon& weapon) {
  // Keyed by the weapon's name, unlike the unlock flags, which go by index: a renamed weapon
  // starts again as untried.
  return Get(WithSuffix(SettingsKeys::IsTriedPrefix, weapon.Name()));
}
void GameDataX::WeaponProgress::OnWeaponTried(const Weapon& weapon) {
  Set(WithSuffix(SettingsKeys::IsTriedPrefix, weapon.Name()), true);
}

bool GameDataX::WeaponProgress::PlaceNextHigherToRewarded() {
  return Get(SettingsKeys::PlaceNextHigherToRewarded);
}
void GameDataX::WeaponProgress::SetPlaceNextHigherToRewarded(bool value) {
  Set(SettingsKeys::PlaceNextHigherToRewarded, value);
}
bool GameDataX::WeaponProgress::NewUnlockWaiting() {
  return Get(SettingsKeys::NewUnlockWeapon);
}
void GameDataX::WeaponProgress::SetNewUnlockWaiting(bool value) {
  Set(SettingsKeys::NewUnlockWeapon, value);
}

// Outfits.

int GameDataX::OutfitProgress::MaxUnlockedOutfitIndex() {
  return Get(SettingsKeys::MaxUnlockedClothIndex);
}
void GameDataX::OutfitProgress::SetMaxUnlockedOutfitIndex(int value) {
  Set(SettingsKeys::MaxUnlockedClothIndex, value);
}

const Outfit* GameDataX::OutfitProgress::NextOutfitToUnlock() {
  const OutfitContainer* catalogue = OutfitContainer::Instance();
  // GetItemOfIndex answers positions past the end with the last outfit. With 5 outfits and a
  // highest index of 4, the request for 5 therefore returns outfit 4 and not null.
  return catalogue ? catalogue->GetItemOfIndex(MaxUnlockedOutfitIndex() + 1) : nullptr;
}

float GameDataX::OutfitProgress::UnlockPercentageOfNext() {
  const Outfit* next = NextOutfitToUnlock();
  // Set does not clamp, so the lower end is enforced here: a percentage written as -5 reads as 0.
  return next ? std::max(Get(ClothUnlockKey(next->Index())), 0.0f) : 0.0f;
}
void GameDataX::OutfitProgress::SetUnlockPercentageOfNext(float percent) {
  if (const Outfit* next = NextOutfitToUnlock()) {
    // Reaching 100 here makes IsOutfitUnlocked true but moves neither the highest index nor the
    // notice; SetOutfitUnlocked does both.
    Set(ClothUnlockKey(next->Index()), std::min(percent, 100.0f));
  }
}

bool GameDataX::OutfitProgress::IsOutfitUnlocked(const Outfit& outfit) {
  return Get(ClothUnlockKey(outfit.Index())) >= 100.0f;
}
void GameDataX::OutfitProgress::SetOutfitUnlocked(const Outfit& outfit) {
  // The highest index only rises here: unlocking outfit 2 when it is 5 leaves 5. Raising it also
  // changes which outfit NextOutfitToUnlock returns, and so whose percentage is read and written.
  if (outfit.Index() > MaxUnlockedOutfitIndex()) SetMaxUnlockedOutfitIndex(outfit.Index());
  SetNewUnlockWaiting(true);
  Set(ClothUnlockKey(outfit.Index()), 100.0f);
}

bool GameDataX::OutfitProgress::IsOutfitClaimed(const Outfit& outfit) {
  return Get(ClaimedKey(outfit.Index()));
}
void GameDataX::OutfitProgress::SetOutfitClaimed(const Outfit& outfit) {
  Set(ClaimedKey(outfit.Index()), true);
}

void GameDataX::OutfitProgress::ClearOutfitData() {
  const OutfitContainer* catalogue = OutfitContainer::Instance();
  // The keys are built from the catalogue's indexes, so without one nothing can be deleted.
  if (!catalogue) return;
  for (const auto& outfit : catalogue->outfits) {
    Delete(ClothUnlockKey(outfit->Index()));
    Delete(ClaimedKey(outfit->Index()));
  }
}

bool GameDataX::OutfitProgress::NewUnlockWaiting() {
  return Get(SettingsKeys::NewUnlockOutfit);
}
void GameDataX::OutfitProgress::SetNewUnlockWaiting(bool value) {
  Set(SettingsKeys::NewUnlockOutfit, value);
}
