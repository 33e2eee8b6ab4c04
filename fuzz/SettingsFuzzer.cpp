// Rows of any kind and content in the settings file, as a hand edit, an older build or a torn
// disk could leave them, read through GameDataX: every read must stay within its key's rule
// and nothing may crash. The rows go in through SQLite itself, past the store's typed writes.

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/store/SqliteSettingsStore.h"
#include "progress/GameDataX.h"
#include "progress/PlayerStats.h"
#include "progress/SettingsKeyList.h"

namespace {

namespace Keys = SettingsKeys;

void Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

// One settings file for the whole run: the store reads it, a second connection rewrites its
// rows before each input.
struct Fixture {
  Fixture()
      : folder(std::filesystem::temp_directory_path() /
               ("bp-fuzz-settings-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder);
    const auto file = folder / "settings.db";
    store = bp::SqliteSettingsStore::Open(file);
    if (!store || sqlite3_open(file.c_str(), &raw) != SQLITE_OK) std::abort();
    // The rows need not survive a power cut; without syncing, the fuzzer runs far faster.
    Exec(raw, "PRAGMA synchronous=OFF");
    GameDataX::SetStore(store.get());
    bp::Log::ClearSinks();
  }
  ~Fixture() {
    sqlite3_close(raw);
    store.reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::unique_ptr<bp::SqliteSettingsStore> store;
  sqlite3* raw = nullptr;
};

// The stored name of a listed key: the name itself, or the name joined to a fuzzed part.
std::string StoredName(const Keys::ListedKey& listed, const std::string& part) {
  const std::string name(listed.Name());
  switch (listed.shape) {
    case Keys::Shape::Prefix:
      return name + part;
    case Keys::Shape::Suffix:
      return part + name;
    case Keys::Shape::Whole:
      break;
  }
  return name;
}

// One row: a key the game reads, any kind number, and a value of any SQLite type.
void InsertRow(sqlite3* db, FuzzedDataProvider& input, std::vector<std::string>& parts) {
  const auto& listed =
      Keys::kAllKeys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(Keys::kAllKeys) - 1)];
  const std::string part = input.ConsumeRandomLengthString(16);
  parts.push_back(part);
  const std::string key = StoredName(listed, part);
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db,
                         "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)",
                         -1, &insert, nullptr) != SQLITE_OK) {
    std::abort();
  }
  sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(insert, 2,
                     input.ConsumeBool() ? input.ConsumeIntegralInRange<int>(0, 2)
                                         : input.ConsumeIntegral<std::int64_t>());
  switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      sqlite3_bind_int64(insert, 3, input.ConsumeIntegral<std::int64_t>());
      break;
    case 1:
      sqlite3_bind_double(insert, 3, input.ConsumeFloatingPoint<double>());
      break;
    case 2: {
      const std::string text = input.ConsumeRandomLengthString(64);
      sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const auto blob = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 64));
      sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
      break;
    }
  }
  sqlite3_step(insert);
  sqlite3_finalize(insert);
}

template <typename V>
void CheckRule(const std::int32_t& value, const Keys::Range<V>& rule, std::int32_t absent) {
  if (value != absent && (value < rule.min || value > rule.max)) std::abort();
}
template <typename V>
void CheckRule(const float& value, const Keys::Range<V>& rule, float absent) {
  if (std::isnan(value) || (value != absent && (value < rule.min || value > rule.max))) {
    std::abort();
  }
}
void CheckRule(const std::string& value, const Keys::TextRule& rule, std::string_view absent) {
  if (rule.nonEmpty && value.empty() && !absent.empty()) std::abort();
}
void CheckRule(bool, const Keys::AnyValue&, bool) {}

template <typename Key>
void ReadChecked(const Key& key) {
  CheckRule(GameDataX::Get(key), key.rule, key.absent);
}

// Every listed key as the game reads it, under its own name and each fuzzed built name.
void ReadEveryKey(const std::vector<std::string>& parts) {
  for (const Keys::ListedKey& listed : Keys::kAllKeys) {
    std::visit(
        [&](const auto* key) {
          using KeyType = std::remove_cvref_t<decltype(*key)>;
          if constexpr (std::is_same_v<KeyType, Keys::BoolArrayKey>) {
            GameDataX::Get(*key);
          } else if (listed.shape == Keys::Shape::Whole) {
            ReadChecked(*key);
          } else {
            for (const std::string& part : parts) {
              ReadChecked(listed.shape == Keys::Shape::Prefix ? Keys::WithSuffix(*key, part)
                                                              : Keys::WithPrefix(part, *key));
            }
          }
        },
        listed.key);
  }
}

// The facade's own accessors, which combine keys (the restart counter of the current level,
// the unlock flags, the lifetime statistics).
void ReadFacade() {
  using Stats = GameDataX::Statistics;
  if (GameDataX::PlayerData::Money() < 0) std::abort();
  GameDataX::PlayerData::PlayerName();
  GameDataX::PlayerData::CurrentOutfitIndex();
  GameDataX::PlayerData::CurrentMapIndex();
  for (const int counter :
       {Stats::GamesWon(), Stats::GamesLost(), Stats::GamesStarted(), Stats::GamesFinished(),
        Stats::RoundsPlayed(), Stats::RestartCount(), Stats::ReviveCount(),
        Stats::SkippedMiniGameCount(), Stats::TimesShootingTutorialPlayed(),
        Stats::TimesRunningTutorialPlayed()}) {
    if (counter < 0 || counter > Keys::kCounterMax) std::abort();
  }
  for (int slot = -1; slot <= GameDataX::WeaponProgress::kUnlockSlots; ++slot) {
    GameDataX::WeaponProgress::IsWeaponUnlocked(slot);
  }
  if (GameDataX::OutfitProgress::UnlockPercentageOfNext() < 0.0f) std::abort();
  using Core::Statistics::PlayerStat;
  for (const PlayerStat stat : {PlayerStat::Kill, PlayerStat::Death, PlayerStat::Win}) {
    const float lifetime = Core::Statistics::Statistics::PlayerStats::Get(stat);
    if (std::isnan(lifetime) || lifetime < 0.0f) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Fixture fixture;
  GameDataX::SetStore(fixture.store.get());  // each input warns afresh
  Exec(fixture.raw, "DELETE FROM settings");
  FuzzedDataProvider input(data, size);
  std::vector<std::string> parts;
  Exec(fixture.raw, "BEGIN");
  while (input.remaining_bytes() > 0 && parts.size() < 64) InsertRow(fixture.raw, input, parts);
  Exec(fixture.raw, "COMMIT");
  ReadEveryKey(parts);
  ReadFacade();
  return 0;
}
