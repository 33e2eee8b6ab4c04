// What a read makes of each kind of bad stored value, and how it is reported.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "ProgressFixture.h"
#include "progress/PlayerStats.h"
#include "progress/SettingRules.h"

namespace {

using bp::StoredValue;
using bp::test::ProgressFixture;
using SettingsKeys::Check;
using SettingsKeys::OutOfRange;
using SettingsKeys::Range;

// One row of the table: the stored value, with nullopt for a missing entry, the rule for it, the
// value the check must give and whether it must leave a problem text.
struct IntCase {
  const char* name;
  std::optional<StoredValue> stored;
  Range<std::int32_t> range;
  std::int32_t expected;
  bool reported;
};

TEST(SettingRulesTest, IntegersOutsideTheirRangeAreClampedOrReadAsAbsent) {
  // No row stores 7 and it is no bound of either range, so a 7 in a result can come from the
  // fallback alone.
  constexpr std::int32_t kAbsent = 7;
  const Range<std::int32_t> counter{0, 100};
  // Clamping a mode would silently choose a different valid one, for example 3 would become 2.
  // With OutOfRange::Absent the fallback is used instead, while the counter above clamps.
  const Range<std::int32_t> mode{0, 2, OutOfRange::Absent};
  const IntCase cases[] = {
      {"missing", std::nullopt, counter, kAbsent, false},
      {"inside", StoredValue{42}, counter, 42, false},
      {"both ends", StoredValue{100}, counter, 100, false},
      {"below clamps", StoredValue{INT_MIN}, counter, 0, true},
      {"above clamps", StoredValue{INT_MAX}, counter, 100, true},
      {"below a mode", StoredValue{-1}, mode, kAbsent, true},
      {"above a mode", StoredValue{3}, mode, kAbsent, true},
      {"a fraction", StoredValue{2.5f}, counter, kAbsent, true},
      {"a text", StoredValue{std::string("12")}, counter, kAbsent, true},
  };
  for (const IntCase& c : cases) {
    const auto checked = Check(c.stored, kAbsent, c.range);
    EXPECT_EQ(checked.value, c.expected) << c.name;
    // A missing entry is normal and gives the fallback without a report. The other rows that give
    // the fallback do report, including 2.5, which is not rounded, and "12", which is not parsed.
    EXPECT_EQ(!checked.problem.empty(), c.reported) << c.name << ": " << checked.problem;
  }
}

TEST(SettingRulesTest, FractionsAreClampedAndNanReadsAsAbsent) {
  const Range<float> percent{0.0f, 100.0f};
  EXPECT_EQ(Check(StoredValue{140.0f}, 0.0f, percent).value, 100.0f);
  EXPECT_EQ(Check(StoredValue{-5.0f}, 0.0f, percent).value, 0.0f);
  // Infinity is simply above the range and clamps to 100. NaN compares false with both bounds, so
  // it would pass a plain clamp and needs a check of its own.
  EXPECT_EQ(Check(StoredValue{INFINITY}, 0.0f, percent).value, 100.0f);
  const auto nan = Check(StoredValue{NAN}, 3.0f, percent);
  EXPECT_EQ(nan.value, 3.0f);
  EXPECT_NE(nan.problem.find("nan"), std::string::npos) << nan.problem;
  // 40 lies inside the range but is an integer in a place for fractions, so the fallback 3 is
  // used.
  EXPECT_EQ(Check(StoredValue{40}, 3.0f, percent).value, 3.0f);
}

TEST(SettingRulesTest, TextsAndFlags) {
  // With true an empty text counts as absent and gives the fallback.
  const SettingsKeys::TextRule name{true};
  EXPECT_EQ(Check(StoredValue{std::string()}, "Guest", name).value, "Guest");
  EXPECT_EQ(Check(StoredValue{std::string()}, "", SettingsKeys::TextRule{}).value, "");
  EXPECT_EQ(Check(StoredValue{5}, "Guest", name).value, "Guest");
  EXPECT_EQ(Check(StoredValue{std::string("Mia")}, "Guest", name).value, "Mia");
  // Only an integer 1 is true; another kind reads as absent.
  EXPECT_TRUE(Check(StoredValue{1}, false, SettingsKeys::AnyValue{}).value);
  // 2 is of the right kind, so it reads as false even though the fallback is true. The 1.0f below
  // is of the wrong kind, so its fallback false is used although it equals one.
  EXPECT_FALSE(Check(StoredValue{2}, true, SettingsKeys::AnyValue{}).value);
  EXPECT_TRUE(Check(StoredValue{std::string("1")}, true, SettingsKeys::AnyValue{}).value);
  EXPECT_FALSE(Check(StoredValue{1.0f}, false, SettingsKeys::AnyValue{}).value);
}

TEST(SettingRulesTest, TheProblemNamesTheValueAndWhatTheGameUses) {
  // The text starts with the verb because the reader of a saved value puts the key's name in front
  // of it. Texts are quoted, numbers are not.
  EXPECT_EQ(Check(StoredValue{-3}, 0, SettingsKeys::kLevelIndex).problem,
            "holds -3, outside 0 to 999999; the game uses 0");
  EXPECT_EQ(Check(StoredValue{std::string("abc")}, 0, SettingsKeys::kCounter).problem,
            "holds \"abc\", not an integer; the game uses 0");
  // A damaged entry may be very long. The message cuts it and states its full length, here 500
  // bytes, so that the log line stays short.
  const auto longText = Check(StoredValue{std::string(500, 'x')}, 0, SettingsKeys::kCounter);
  EXPECT_NE(longText.problem.find("(500 bytes)"), std::string::npos) << longText.problem;
  EXPECT_LT(longText.problem.size(), 120u);
}

class SavedValueReadTest : public ProgressFixture {};

TEST_F(SavedValueReadTest, ABadValueIsReportedOncePerKeyAndLeftInTheFile) {
  store.SetInt("gamesWon", -3);
  store.SetString("playedRounds", "many");
  // Repeated reads keep giving 0, but each key is logged on the first one alone.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(GameDataX::Statistics::GamesWon(), 0);
    EXPECT_EQ(GameDataX::Statistics::RoundsPlayed(), 0);
  }
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, "Saved value \"gamesWon\" holds -3"), 1);
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, "Saved value \"playedRounds\" holds \"many\""), 1);
  // The read replaces the value for the caller without writing it back.
  EXPECT_EQ(store.GetInt("gamesWon"), -3);
  // A new store is a new run.
  GameDataX::SetStore(&store);
  // Installing a store, even the same one, forgets which keys were reported, so the total for this
  // key rises to two.
  GameDataX::Statistics::GamesWon();
  EXPECT_EQ(log->Count(bp::LogLevel::Warning, "Saved value \"gamesWon\""), 2);
}

TEST_F(SavedValueReadTest, CounterIncrementsSaturate) {
  using S = GameDataX::Statistics;
  // The getters clamp before 1 is added, so the sum starts from the limit and not from INT_MAX.
  // That needs limits below INT_MAX; the setters then bring the sum back to the limit.
  store.SetInt("playedRounds", INT_MAX);
  store.SetInt("gamesWon", INT_MAX);
  // The key ends in 999999, the top of kLevelIndex, which is where the restart count is expected
  // once the progress counters stand at their limits.
  store.SetInt("restart_999999", SettingsKeys::kCounterMax);
  S::SetRoundsPlayed(S::RoundsPlayed() + 1);
  S::SetGamesWon(S::GamesWon() + 1);
  S::SetRestartCount(S::RestartCount() + 1);
  EXPECT_EQ(store.GetInt("playedRounds"), SettingsKeys::kCounterMax);
  EXPECT_EQ(store.GetInt("gamesWon"), SettingsKeys::kGamesWonMax);
  EXPECT_EQ(store.GetInt("restart_999999"), SettingsKeys::kCounterMax);
  // Setters clamp at the lower end too: -4 is stored as 0.
  S::SetSkippedMiniGameCount(-4);
  EXPECT_EQ(store.GetInt("skippedMiniGameCount"), 0);
}

TEST_F(SavedValueReadTest, MoneyAndLifetimeStatisticsNeverReadNegative) {
  store.SetInt("money", -50);
  store.SetFloat("Kill", -2.0f);
  // NaN takes the fallback while -2 is clamped; both come to 0.
  store.SetFloat("Win", NAN);
  EXPECT_EQ(GameDataX::PlayerData::Money(), 0);
  EXPECT_EQ(Core::Statistics::Statistics::PlayerStats::Get(Core::Statistics::PlayerStat::Kill),
            0.0f);
  EXPECT_EQ(Core::Statistics::Statistics::PlayerStats::Get(Core::Statistics::PlayerStat::Win),
            0.0f);
}

TEST_F(SavedValueReadTest, CatalogueIndexesTheCatalogueLacksReadAsTheStartingItem) {
  const WeaponContainer& weapons = Weapons(3);
  // Both catalogues must exist before the reads, because the number of items is the upper bound:
  // weapons 0 to 2 and outfits 0 to 3 are valid here.
  Outfits(4);
  store.SetInt("weapon", 30);
  store.SetInt("currentOutfitIndex", 9);
  EXPECT_EQ(GameDataX::PlayerData::CurrentWeapon(), weapons.weapons[0].get());
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfitIndex(), 0);
  EXPECT_TRUE(log->Contains("\"weapon\" holds 30, beyond the 3 weapons"));
  EXPECT_TRUE(log->Contains("\"currentOutfitIndex\" holds 9, beyond the 4 outfits"));
  // The last valid position, one below the count, must pass unchanged.
  store.SetInt("currentOutfitIndex", 3);
  EXPECT_EQ(GameDataX::PlayerData::CurrentOutfitIndex(), 3);
}

}  // namespace
