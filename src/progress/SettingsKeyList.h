#pragma once
// Every key of progress/SettingsKeys.h in one list, with its kind and the shape of the
// stored names made from it. Whatever needs "all keys" walks this list (the bad-saved-value
// tests fill every entry with bad values); a test fails while a key declared anywhere in the
// sources is missing from it. A new key goes into SettingsKeys.h and here.

#include <string_view>
#include <variant>

#include "progress/SettingsKeys.h"

namespace SettingsKeys {

// How the stored names of a key are made from its name.
enum class Shape {
  Whole,   // the name itself
  Prefix,  // the name, then a value: "isTried" + a weapon name
  Suffix,  // a value, then the name: a prop type name + "_level"
};

// A key of any kind; the alternative held is its kind.
using AnyKey = std::variant<const Key<std::int32_t>*, const Key<float>*,
                            const Key<std::string_view>*, const Key<bool>*, const BoolArrayKey*>;

struct ListedKey {
  AnyKey key;
  Shape shape = Shape::Whole;

  constexpr std::string_view Name() const {
    return std::visit([](const auto* listed) { return listed->name; }, key);
  }
  // Whether `stored` is one of the names this key makes.
  constexpr bool Makes(std::string_view stored) const {
    switch (shape) {
      case Shape::Whole:
        return stored == Name();
      case Shape::Prefix:
        return stored.starts_with(Name());
      case Shape::Suffix:
        return stored.ends_with(Name());
    }
    return false;
  }
};

inline constexpr ListedKey kAllKeys[] = {
    {&Money},
    {&MoneyInFlight},
    {&PlayerName},
    {&Weapon},
    {&CurrentOutfitIndex},
    {&UnlockedWeapons},
    {&NewUnlockWeapon},
    {&PlaceNextHigherToRewarded},
    {&IsTriedPrefix, Shape::Prefix},
    {&MaxUnlockedClothIndex},
    {&ClothUnlockPrefix, Shape::Prefix},
    {&IsOutfitClaimedPrefix, Shape::Prefix},
    {&NewUnlockOutfit},
    {&GamesWon},
    {&GamesLost},
    {&StartedGames},
    {&PlayedGames},
    {&PlayedRounds},
    {&RestartPrefix, Shape::Prefix},
    {&ReviveCount},
    {&SkippedMiniGameCount},
    {&FirstGamePlayed},
    {&TimesShootingTutorialPlayed},
    {&TimesRunningTutorialPlayed},
    {&OverrideSpinToShoot},
    {&IsFirstDieClaimed},
    {&MultiShootUnlocked},
    {&RateUsClicked},
    {&SoundsOn},
    {&HapticOn},
    {&TextSize},
    {&ReducedMotion},
    {&ColourSafe},
    {&Language},
    {&GdprAds},
    {&GdprAnalytics},
    {&ShootingMode},
    {&InfAmmoInRound},
    {&IsDodgeAvailable},
    {&ShowAppRatingPopup},
    {&AdNetwork},
    {&PropLevelSuffix, Shape::Suffix},
    {&PropMaxLevelSuffix, Shape::Suffix},
    {&KillStatistic},
    {&DeathStatistic},
    {&WinStatistic},
    {&LevelStatistic},
    {&DebugMode},
    {&IsAdsDisabled},
    {&IsRewardedAdsDisabled},
    {&IsBGMusicDisabled},
    {&IsBGDisabled},
    {&IsUIDisabled},
    {&IsSingleShootingMode},
    {&MapOffset},
};

}  // namespace SettingsKeys
