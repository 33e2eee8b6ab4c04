#pragma once
// Every settings-store key of the game, with its kind, the value a reader gets when the
// key is absent, and the range a read accepts. Keys built from a prefix and a value are made
// with WithSuffix / WithPrefix. Each key is also on the list of progress/SettingsKeyList.h.
//
// A stored bool is an integer 1 or 0 (platform/store/StoredBool.h), so that readers that read
// the same key as a plain integer agree; a stored bool array is one text value.
//
// The file can hold anything (edited by hand, written by an older build): GameDataX checks
// every read against the key's range, so a bad value never reaches the game.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace SettingsKeys {

// What a read makes of a stored number outside its key's range.
enum class OutOfRange {
  Clamp,   // the nearest end: counters, levels, percentages
  Absent,  // the key's absent value: modes, where the nearest end means something else
};

template <typename V>
struct Range {
  V min = std::numeric_limits<V>::lowest();
  V max = std::numeric_limits<V>::max();
  OutOfRange outside = OutOfRange::Clamp;
};

// Texts may be required to hold something.
struct TextRule {
  bool nonEmpty = false;
};
// Flags take any integer: only 1 is true.
struct AnyValue {};

template <typename V>
using RuleOf =
    std::conditional_t<std::is_same_v<V, std::int32_t> || std::is_same_v<V, float>, Range<V>,
                       std::conditional_t<std::is_same_v<V, std::string_view>, TextRule, AnyValue>>;

template <typename V, typename Name = std::string_view>
struct SettingKey {
  Name name;
  V absent;
  RuleOf<V> rule{};
};

template <typename V>
using Key = SettingKey<V>;

struct BoolArrayKey {
  std::string_view name;  // absent: the empty array
};

// The key `key` + `suffix` (or `prefix` + `key`), with the absent value and rule of `key`.
template <typename V, typename Suffix>
SettingKey<V, std::string> WithSuffix(const Key<V>& key, const Suffix& suffix) {
  if constexpr (std::is_arithmetic_v<Suffix>) {
    return {std::string(key.name) + std::to_string(suffix), key.absent, key.rule};
  } else {
    return {std::string(key.name) + std::string(suffix), key.absent, key.rule};
  }
}
template <typename V>
SettingKey<V, std::string> WithPrefix(std::string_view prefix, const Key<V>& key) {
  return {std::string(prefix) + std::string(key.name), key.absent, key.rule};
}

// Counters stop at nine digits, so that the sum of two (the minigame cycle adds games won
// and skipped minigames) still fits an int.
inline constexpr std::int32_t kCounterMax = 999'999'999;
inline constexpr Range<std::int32_t> kCounter{0, kCounterMax};
// The level index: FormattedLevel (games won x 1000 + round + 1000) must fit an int.
inline constexpr std::int32_t kGamesWonMax = 999'999;
inline constexpr Range<std::int32_t> kLevelIndex{0, kGamesWonMax};
// Catalogue indexes are checked against the live catalogue where it is read; this keeps
// index + 1 from overflowing where there is none.
inline constexpr Range<std::int32_t> kIndex{0, kCounterMax};
inline constexpr Range<float> kLifetimeStatistic{0.0f, std::numeric_limits<float>::max()};
inline constexpr TextRule kNonEmpty{true};

// Player.
inline constexpr Key<std::int32_t> Money{"money", 0, {0}};
// Paid out but still flying to the counter as coins; goes into "money" coin by coin.
inline constexpr Key<std::int32_t> MoneyInFlight{"moneyInFlight", 0, {0}};
inline constexpr Key<std::string_view> PlayerName{"playerName", "Guest", kNonEmpty};
inline constexpr Key<std::int32_t> Weapon{"weapon", 0, kIndex};
inline constexpr Key<std::int32_t> CurrentOutfitIndex{"currentOutfitIndex", 0, kIndex};

// Weapons.
inline constexpr BoolArrayKey UnlockedWeapons{"unlockedWeapons"};
inline constexpr Key<bool> NewUnlockWeapon{"newUnlockWeapon", false};
inline constexpr Key<bool> PlaceNextHigherToRewarded{"placeNextHigherToRewarded", false};
inline constexpr Key<bool> IsTriedPrefix{"isTried", false};  // + weapon name

// Outfits.
inline constexpr Key<std::int32_t> MaxUnlockedClothIndex{"maxUnlockedClothIndex", 0, kIndex};
inline constexpr Key<float> ClothUnlockPrefix{
    "clothUnlock", 0.0f, {0.0f, 100.0f}};                                    // + outfit index
inline constexpr Key<bool> IsOutfitClaimedPrefix{"isOutfitClaimed", false};  // + outfit index
inline constexpr Key<bool> NewUnlockOutfit{"newUnlockOutfit", false};

// Tournament and round counters.
inline constexpr Key<std::int32_t> GamesWon{"gamesWon", 0, kLevelIndex};
inline constexpr Key<std::int32_t> GamesLost{"gamesLost", 0, kCounter};
inline constexpr Key<std::int32_t> StartedGames{"startedGames", 0, kCounter};
inline constexpr Key<std::int32_t> PlayedGames{"playedGames", 0, kCounter};
inline constexpr Key<std::int32_t> PlayedRounds{"playedRounds", 0, kCounter};
inline constexpr Key<std::int32_t> RestartPrefix{"restart_", 0, kCounter};  // + current gamesWon
inline constexpr Key<std::int32_t> ReviveCount{"revive_count", 0, kCounter};
inline constexpr Key<std::int32_t> SkippedMiniGameCount{"skippedMiniGameCount", 0, kCounter};
inline constexpr Key<bool> FirstGamePlayed{"firstGamePlayed", false};
inline constexpr Key<std::int32_t> TimesShootingTutorialPlayed{"timesShootingTutorialPlayed", 0,
                                                               kCounter};
inline constexpr Key<std::int32_t> TimesRunningTutorialPlayed{"timesRunningTutorialPlayed", 0,
                                                              kCounter};
inline constexpr Key<bool> OverrideSpinToShoot{"overrideSpinToShoot", false};
// Only its presence is tested.
inline constexpr Key<bool> IsFirstDieClaimed{"isFirstDieClaimed", false};

// Menus, settings and consent.
inline constexpr Key<bool> MultiShootUnlocked{"multiShootUnlocked", false};
inline constexpr Key<bool> RateUsClicked{"rate_us_clicked", false};
inline constexpr Key<bool> SoundsOn{"settings_isSoundsOn", true};
inline constexpr Key<bool> HapticOn{"settings_isHapticOn", true};
// Accessibility: text size in percent (100, 125 or 150), calmer motion, a palette that
// reads without telling red from green.
inline constexpr Key<std::int32_t> TextSize{"settings_textSize", 100, {100, 150}};
inline constexpr Key<bool> ReducedMotion{"settings_isReducedMotion", false};
inline constexpr Key<bool> ColourSafe{"settings_isColourSafe", false};
// The player's language code ("ja", "pt-BR"); empty follows the device.
inline constexpr Key<std::string_view> Language{"settings_language", ""};
inline constexpr Key<bool> GdprAds{"gdprAds", true};
inline constexpr Key<bool> GdprAnalytics{"gdprAnalytics", true};

// Remote configuration; the existence of "shooting_mode" also says it was applied once. The
// other three are switches where any value but 1 means off.
inline constexpr Key<std::int32_t> ShootingMode{"shooting_mode", 2, {0, 2, OutOfRange::Absent}};
inline constexpr Key<std::int32_t> InfAmmoInRound{"inf_ammo_in_round", 0};
inline constexpr Key<std::int32_t> IsDodgeAvailable{"is_dodge_available", 0};
inline constexpr Key<std::int32_t> ShowAppRatingPopup{"show_app_rating_popup", 0};
inline constexpr Key<std::string_view> AdNetwork{"ad_network", ""};

// Party house, per prop type name.
inline constexpr Key<std::int32_t> PropLevelSuffix{"_level", 0, kCounter};
inline constexpr Key<std::int32_t> PropMaxLevelSuffix{"_max_level", 0, kCounter};

// Lifetime statistics (progress/PlayerStats.h).
inline constexpr Key<float> KillStatistic{"Kill", 0.0f, kLifetimeStatistic};
inline constexpr Key<float> DeathStatistic{"Death", 0.0f, kLifetimeStatistic};
inline constexpr Key<float> WinStatistic{"Win", 0.0f, kLifetimeStatistic};
inline constexpr Key<float> LevelStatistic{"Level", 0.0f, kLifetimeStatistic};

// Debug mode. The map offset may step back from the current map.
inline constexpr Key<bool> DebugMode{"debugMode", false};
inline constexpr Key<bool> IsAdsDisabled{"isAdsDisabled", false};
inline constexpr Key<bool> IsRewardedAdsDisabled{"isRewardedAdsDisabled", false};
inline constexpr Key<bool> IsBGMusicDisabled{"isBGMusicDisabled", false};
inline constexpr Key<bool> IsBGDisabled{"isBGDisabled", false};
inline constexpr Key<bool> IsUIDisabled{"isUIDisabled", false};
inline constexpr Key<bool> IsSingleShootingMode{"isSingleShootingMode", true};
inline constexpr Key<std::int32_t> MapOffset{"mapOffset", 0, {-kCounterMax, kCounterMax}};

}  // namespace SettingsKeys
