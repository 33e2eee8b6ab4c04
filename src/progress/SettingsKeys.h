#pragma once
// Every settings-store key of the game, with its kind and the value a reader gets when the
// key is absent. Keys built from a prefix and a value are made with Suffixed.
//
// A stored bool is an integer 1 or 0 (platform/store/StoredBool.h), so that readers that read
// the same key as a plain integer agree; a stored bool array is one text value.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace SettingsKeys {

template <typename V, typename Name = std::string_view>
struct SettingKey {
  Name name;
  V absent;
};

template <typename V>
using Key = SettingKey<V>;

struct BoolArrayKey {
  std::string_view name;  // absent: the empty array
};

// The key `key` + `suffix` (or `prefix` + `key`), with the absent value of `key`.
template <typename V, typename Suffix>
SettingKey<V, std::string> WithSuffix(const Key<V>& key, const Suffix& suffix) {
  if constexpr (std::is_arithmetic_v<Suffix>) {
    return {std::string(key.name) + std::to_string(suffix), key.absent};
  } else {
    return {std::string(key.name) + std::string(suffix), key.absent};
  }
}
template <typename V>
SettingKey<V, std::string> WithPrefix(std::string_view prefix, const Key<V>& key) {
  return {std::string(prefix) + std::string(key.name), key.absent};
}

// Player.
inline constexpr Key<std::int32_t> Money{"money", 0};
inline constexpr Key<std::string_view> PlayerName{"playerName", "Guest"};
inline constexpr Key<std::int32_t> Weapon{"weapon", 0};
inline constexpr Key<std::int32_t> CurrentOutfitIndex{"currentOutfitIndex", 0};

// Weapons.
inline constexpr BoolArrayKey UnlockedWeapons{"unlockedWeapons"};
inline constexpr Key<bool> NewUnlockWeapon{"newUnlockWeapon", false};
inline constexpr Key<bool> PlaceNextHigherToRewarded{"placeNextHigherToRewarded", false};
inline constexpr Key<bool> IsTriedPrefix{"isTried", false};  // + weapon name

// Outfits.
inline constexpr Key<std::int32_t> MaxUnlockedClothIndex{"maxUnlockedClothIndex", 0};
inline constexpr Key<float> ClothUnlockPrefix{"clothUnlock", 0.0f};          // + outfit index
inline constexpr Key<bool> IsOutfitClaimedPrefix{"isOutfitClaimed", false};  // + outfit index
inline constexpr Key<bool> NewUnlockOutfit{"newUnlockOutfit", false};

// Tournament and round counters.
inline constexpr Key<std::int32_t> GamesWon{"gamesWon", 0};
inline constexpr Key<std::int32_t> GamesLost{"gamesLost", 0};
inline constexpr Key<std::int32_t> StartedGames{"startedGames", 0};
inline constexpr Key<std::int32_t> PlayedGames{"playedGames", 0};
inline constexpr Key<std::int32_t> PlayedRounds{"playedRounds", 0};
inline constexpr Key<std::int32_t> RestartPrefix{"restart_", 0};  // + current gamesWon
inline constexpr Key<std::int32_t> ReviveCount{"revive_count", 0};
inline constexpr Key<std::int32_t> SkippedMiniGameCount{"skippedMiniGameCount", 0};
inline constexpr Key<bool> FirstGamePlayed{"firstGamePlayed", false};
inline constexpr Key<std::int32_t> TimesShootingTutorialPlayed{"timesShootingTutorialPlayed", 0};
inline constexpr Key<std::int32_t> TimesRunningTutorialPlayed{"timesRunningTutorialPlayed", 0};
inline constexpr Key<bool> OverrideSpinToShoot{"overrideSpinToShoot", false};
// Only its presence is tested.
inline constexpr Key<bool> IsFirstDieClaimed{"isFirstDieClaimed", false};

// Menus, settings and consent.
inline constexpr Key<bool> MultiShootUnlocked{"multiShootUnlocked", false};
inline constexpr Key<bool> RateUsClicked{"rate_us_clicked", false};
inline constexpr Key<bool> SoundsOn{"settings_isSoundsOn", true};
inline constexpr Key<bool> HapticOn{"settings_isHapticOn", true};
inline constexpr Key<bool> GdprAds{"gdprAds", true};
inline constexpr Key<bool> GdprAnalytics{"gdprAnalytics", true};

// Remote configuration; the existence of "shooting_mode" also says it was applied once.
inline constexpr Key<std::int32_t> ShootingMode{"shooting_mode", 2};
inline constexpr Key<std::int32_t> InfAmmoInRound{"inf_ammo_in_round", 0};
inline constexpr Key<std::int32_t> IsDodgeAvailable{"is_dodge_available", 0};
inline constexpr Key<std::int32_t> ShowAppRatingPopup{"show_app_rating_popup", 0};
inline constexpr Key<std::string_view> AdNetwork{"ad_network", ""};

// Party house, per prop type name.
inline constexpr Key<std::int32_t> PropLevelSuffix{"_level", 0};
inline constexpr Key<std::int32_t> PropMaxLevelSuffix{"_max_level", 0};

// Lifetime statistics are keyed by the statistic's name (progress/PlayerStats.h).

// Debug mode.
inline constexpr Key<bool> DebugMode{"debugMode", false};
inline constexpr Key<bool> IsAdsDisabled{"isAdsDisabled", false};
inline constexpr Key<bool> IsRewardedAdsDisabled{"isRewardedAdsDisabled", false};
inline constexpr Key<bool> IsBGMusicDisabled{"isBGMusicDisabled", false};
inline constexpr Key<bool> IsBGDisabled{"isBGDisabled", false};
inline constexpr Key<bool> IsUIDisabled{"isUIDisabled", false};
inline constexpr Key<bool> IsSingleShootingMode{"isSingleShootingMode", true};
inline constexpr Key<std::int32_t> MapOffset{"mapOffset", 0};

}  // namespace SettingsKeys
