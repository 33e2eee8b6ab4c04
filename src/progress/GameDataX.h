#pragma once
// The game's saved progress: a static facade over the settings store. Every property reads
// or writes its key on every access; nothing is cached, so a value written is seen at once
// by every later reader. Keys and their absent values: progress/SettingsKeys.h.
//
// The store is injected once at start-up (and by each test) with SetStore; it must outlive
// its use here. Every value read is valid by construction: see Get. Catalogue lookups (weapons,
// outfits) go through the live catalogues and read as null when there is none.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoredBool.h"
#include "progress/SettingRules.h"
#include "progress/SettingsKeys.h"

class Weapon;
class Outfit;
namespace content {
struct Map;
}  // namespace content

class GameDataX {
 public:
  static void SetStore(bp::SettingsStore* settings);
  static bp::SettingsStore& Store();

  // Typed access to any key of the table. Reads are checked against the key's rule: a bad
  // stored value reads as the key's absent value or the nearest end of its range, with one
  // warning per key per store; the file keeps the bad value until the game writes the key.
  template <typename V, typename Name>
  static auto Get(const SettingsKeys::SettingKey<V, Name>& key);
  template <typename V, typename Name, typename Value>
  static void Set(const SettingsKeys::SettingKey<V, Name>& key, const Value& value);
  template <typename V, typename Name>
  static bool Has(const SettingsKeys::SettingKey<V, Name>& key) {
    return Store().HasKey(key.name);
  }
  template <typename V, typename Name>
  static void Delete(const SettingsKeys::SettingKey<V, Name>& key) {
    Store().DeleteKey(key.name);
  }
  static std::vector<bool> Get(const SettingsKeys::BoolArrayKey& key) {
    return bp::GetStoredBoolArray(Store(), key.name);
  }
  static void Set(const SettingsKeys::BoolArrayKey& key, const std::vector<bool>& value) {
    bp::SetStoredBoolArray(Store(), key.name, value);
  }
  static bool Has(const SettingsKeys::BoolArrayKey& key) { return Store().HasKey(key.name); }

  // Logs a problem with a stored value, the first time for each key of the current store.
  static void WarnOnce(std::string_view key, const std::string& problem);

  class Constants {
   public:
    // In memory only.
    static constexpr float DefaultSensitivity = 3.0f;
    static inline float Sensitivity = DefaultSensitivity;  // aiming sensitivity multiplier
    static inline int MapCount = 0;                        // regular maps; set by the map manager

    static constexpr int DefaultDPI = 100;  // assumed when the device reports 0
    static constexpr float SlowedTimeScale = 0.33f;
    static constexpr float OnDeathZoomedFOV = 20.0f;

    // One kill ends the shooting round (false while no level data is up).
    static bool OneKillToWin();
    // The next bottle spin must stop at the main player.
    static bool OverrideSpinToShoot();
    static void SetOverrideSpinToShoot(bool value);
  };

  class PlayerData {
   public:
    static constexpr const char* DefaultName = "Guest";

    // A negative stored balance reads as 0.
    static int Money();
    // Writes are not clamped: callers check costs before they subtract.
    static void SetMoney(int value);
    // Adds to the balance, saturating at both ends: money never wraps.
    static void AddMoney(int amount);
    // Raised after every money write; the money displays refresh from it.
    static inline bp::Event<> MoneyChanged;

    static std::string PlayerName();
    static void SetPlayerName(const std::string& name);

    // A stored index the catalogue lacks reads as the starting weapon.
    static const Weapon* CurrentWeapon();
    static void SetCurrentWeapon(const Weapon& weapon);
    static const Outfit* CurrentOutfit();
    static void SetCurrentOutfit(const Outfit& outfit);
    // Writes wrap into the catalogue: a negative index stores the last outfit, any other is
    // taken modulo the outfit count. A stored index the catalogue lacks reads as 0.
    static int CurrentOutfitIndex();
    static void SetCurrentOutfitIndex(int index);

    // The maps rotate by one with every finished tournament.
    static int CurrentMapIndex();
    // The map of the running round; set by the map manager when it builds one.
    static inline std::shared_ptr<const content::Map> CurrentMap;
  };

  class Statistics {
   public:
    // Counter writes saturate at the ends of the counter's range (SettingsKeys.h), so an
    // increment never overflows.

    // The current level index; the level shown is GamesWon + 1.
    static int GamesWon();
    static void SetGamesWon(int value);
    static int GamesLost();
    static void SetGamesLost(int value);
    static int GamesStarted();
    static void SetGamesStarted(int value);
    static int GamesFinished();
    static void SetGamesFinished(int value);
    static int RoundsPlayed();
    static void SetRoundsPlayed(int value);
    // Losses on the current level: each level has its own counter.
    static int RestartCount();
    static void SetRestartCount(int value);
    static int ReviveCount();
    static void SetReviveCount(int value);
    static int SkippedMiniGameCount();
    static void SetSkippedMiniGameCount(int value);
    static bool IsTheFirstGamePlayed();
    static void SetIsTheFirstGamePlayed(bool value);
    static int TimesShootingTutorialPlayed();
    static void SetTimesShootingTutorialPlayed(int value);
    static int TimesRunningTutorialPlayed();
    static void SetTimesRunningTutorialPlayed(int value);
  };

  class WeaponProgress {
   public:
    // The stored unlock array holds one flag per catalogue slot.
    static constexpr int kUnlockSlots = 22;

    // First start: the unlock array with only the starting weapon unlocked.
    static void CreateUnlocksIfAbsent();
    // A weapon outside the stored array is not unlocked; an error is logged.
    static void UnlockWeapon(const Weapon& weapon);
    static bool IsWeaponUnlocked(const Weapon& weapon);
    static bool IsWeaponUnlocked(int index);
    // The catalogue weapons of the first two locked flags, in index order.
    static std::vector<const Weapon*> NextTwoWeaponsToUnlock();
    static bool IsWeaponTried(const Weapon& weapon);
    static void OnWeaponTried(const Weapon& weapon);
    static bool PlaceNextHigherToRewarded();
    static void SetPlaceNextHigherToRewarded(bool value);
    static bool NewUnlockWaiting();
    static void SetNewUnlockWaiting(bool value);
  };

  class OutfitProgress {
   public:
    static int MaxUnlockedOutfitIndex();
    static void SetMaxUnlockedOutfitIndex(int value);
    static const Outfit* NextOutfitToUnlock();
    // Percent; reads clamp below at 0, writes above at 100. 0 when there is no next outfit.
    static float UnlockPercentageOfNext();
    static void SetUnlockPercentageOfNext(float percent);
    static bool IsOutfitUnlocked(const Outfit& outfit);
    static void SetOutfitUnlocked(const Outfit& outfit);
    static bool IsOutfitClaimed(const Outfit& outfit);
    static void SetOutfitClaimed(const Outfit& outfit);
    // Forgets the progress and claims of every catalogue outfit; the highest unlocked index
    // and the worn outfit stay.
    static void ClearOutfitData();
    static bool NewUnlockWaiting();
    static void SetNewUnlockWaiting(bool value);
  };
};

template <typename V, typename Name>
auto GameDataX::Get(const SettingsKeys::SettingKey<V, Name>& key) {
  auto checked = SettingsKeys::Check(Store().Value(key.name), key.absent, key.rule);
  if (!checked.problem.empty()) WarnOnce(key.name, checked.problem);
  return std::move(checked.value);
}

template <typename V, typename Name, typename Value>
void GameDataX::Set(const SettingsKeys::SettingKey<V, Name>& key, const Value& value) {
  bp::SettingsStore& store = Store();
  if constexpr (std::is_same_v<V, bool>) {
    bp::SetStoredBool(store, key.name, value);
  } else if constexpr (std::is_same_v<V, float>) {
    store.SetFloat(key.name, value);
  } else if constexpr (std::is_same_v<V, std::int32_t>) {
    store.SetInt(key.name, value);
  } else {
    store.SetString(key.name, value);
  }
}
