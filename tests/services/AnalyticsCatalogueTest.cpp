// Each event of the catalogue, with its parameters in order, to both sinks.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "AnalyticsFixture.h"

namespace {

using Names = std::vector<std::string>;

// These five counters travel as one block, so splicing them into a row fixes both their presence
// and their place among the neighbouring names.
const Names kStatistics{"game_win_count", "game_lose_count", "game_start_count",
                        "game_finish_count", "rounds_played_total"};

// Appends the parts in the order given and keeps duplicates, because the result is compared as an
// ordered list: five counters and four weapon names make nine entries.
Names Join(std::initializer_list<Names> parts) {
  Names all;
  for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct CatalogueRow {
  const char* event;
  // Takes the round's values even for events that ignore them, such as name_entered, so that one
  // test body can drive every row.
  std::function<void(EventsAndAnalytics&, const EventsAndAnalytics::RoundValues&)> log;
  Names parameters;
  // What the analytics service gets (booleans left out); none: the same.
  std::optional<Names> toAnalytics;
};

// Built on the first call and shared by the range, the name generator and the test body, so an
// index means the same row in all three.
const std::vector<CatalogueRow>& Rows() {
  using V = EventsAndAnalytics::RoundValues;
  using E = EventsAndAnalytics;
  // Thirteen names, 5 + 5 + 3, which puts ai_players_remaining at position 11; the values test
  // further down reads it by that number.
  const Names offer = Join({{"minigame", "level", "round", "map_name", "timer"},
                            kStatistics,
                            {"resurrection_count", "ai_players_remaining", "shooting_mode"}});
  const Names ammo = Join({{"level", "round", "map_name", "timer"},
                           kStatistics,
                           {"resurrection_count", "ai_players_remaining", "shooting_mode"}});
  const Names weapon =
      Join({kStatistics, {"weapon_name", "weapon_cost", "weapon_index", "shooting_mode"}});
  // Serves twice: with in_menu appended it is what the social sink gets, and alone it is what
  // analytics gets, since in_menu is a boolean.
  const Names outfit = Join({kStatistics, {"outfit_name", "outfit_index", "shooting_mode"}});
  // In the last column {} and std::nullopt both give an empty optional, meaning the same list as
  // the social sink. Names{} is different: it is a present but empty list, so analytics must get
  // the event with no parameters at all.
  static const std::vector<CatalogueRow> rows{
      {"clicked_resurrect_button", [](E& e, const V& v) { e.LogClickedReviveEvent(v); }, offer,
       std::nullopt},
      {"clicked_skip_resurrection",
       [](E& e, const V& v) { e.LogClickedSkipReviveEvent(v); },
       offer,
       {}},
      {"clicked_skip_level", [](E& e, const V& v) { e.LogClickedSkipLevelEvent(v); }, offer,
       std::nullopt},
      {"clicked_skip_skip_level",
       [](E& e, const V& v) { e.LogClickedSkipSkipLevelEvent(v); },
       offer,
       {}},
      {"clicked_get_infinite_ammo_on_ammo_ran_out",
       [](E& e, const V& v) { e.LogClickedEndGameGetInfiniteAmmoEvent(v); },
       Join({ammo, {"inf_round_mode"}}),
       {}},
      {"skipped_infinite_ammo_on_ammo_ran_out",
       [](E& e, const V& v) { e.LogClickedEndGameSkipInfiniteAmmoEvent(v); },
       ammo,
       {}},
      {"clicked_get_x3_level_end_multiplier",
       [](E& e, const V& v) { e.LogClickedX3Multiplier(v); },
       Join({{"map_name"}, kStatistics, {"resurrection_count", "shooting_mode"}}),
       {}},
      {"bought_weapon_with_money",
       [](E& e, const V& v) { e.LogWeaponBoughtEvent(v, "Rifle", 300, 2); },
       weapon,
       {}},
      {"clicked_get_rewarded_weapon",
       [](E& e, const V& v) { e.LogClickedGetRewardedWeaponEvent(v, "Rifle", 300, 2); },
       weapon,
       {}},
      {"clicked_try_weapon",
       [](E& e, const V& v) { e.LogClickedTryWeaponEvent(v, ""); },
       Join({kStatistics, {"weapon_name", "shooting_mode"}}),
       {}},
      {"clicked_get_shield",
       [](E& e, const V& v) { e.LogClickedGetShieldEvent(v); },
       Join({kStatistics, {"shooting_mode"}}),
       {}},
      {"clicked_infinite_ammo",
       [](E& e, const V& v) { e.LogClickedGetInfiniteAmmoEvent(v); },
       kStatistics,
       {}},
      {"clicked_get_rewarded_outfit",
       [](E& e, const V& v) { e.LogClickedUnlockOutfitWithRV(v, "Party Hat", 3, true); },
       Join({outfit, {"in_menu"}}), outfit},
      {"name_entered",
       [](E& e, const V&) { e.LogNameEnteredEvent(5); },
       {"character_count"},
       std::nullopt},
      {"sound_switched",
       [](E& e, const V&) { e.LogSoundSwitchedEvent(false); },
       {"new_value"},
       Names{}},
      {"haptic_switched",
       [](E& e, const V&) { e.LogHapticSwitchedEvent(true); },
       {"new_value"},
       Names{}},
      {"controls_inverted",
       [](E& e, const V&) { e.LogControlsInvertedEvent(true); },
       {"new_value"},
       Names{}},
  };
  return rows;
}

class AnalyticsCatalogueTest : public bp::test::AnalyticsFixture,
                               public ::testing::WithParamInterface<std::size_t> {};

// Only names and their order are compared here, so the few values set below merely need to be
// valid input.
TEST_P(AnalyticsCatalogueTest, SendsItsParametersInOrderToBothSinks) {
  const CatalogueRow& row = Rows()[GetParam()];
  EventsAndAnalytics::RoundValues values;
  values.level = 2003;
  values.winCount = 1;
  values.roundsPlayed = 9;
  values.isSingleShootMode = "multi_shoot_mode";
  row.log(*events, values);
  // Asserted rather than expected, because the next lines index the first event and would read
  // past an empty list.
  ASSERT_EQ(social->events.size(), 1u);
  EXPECT_EQ(social->events[0].first, row.event);
  // Inside the test class, Names is the fixture's function, which hides the alias of the same name
  // above and turns parameters into their names.
  EXPECT_EQ(Names(social->events[0].second), row.parameters);
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].first, row.event);
  EXPECT_EQ(Names(analytics->events[0].second), row.toAnalytics.value_or(row.parameters));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, AnalyticsCatalogueTest,
                         ::testing::Range<std::size_t>(0, Rows().size()), [](const auto& info) {
                           // The names must differ from row to row, so two rows for one event
                           // would clash. Without its underscores clicked_try_weapon becomes
                           // clickedtryweapon.
                           std::string name = Rows()[info.param].event;
                           std::erase(name, '_');
                           return name;
                         });

using AnalyticsValuesTest = AnalyticsCatalogueTest;

// A plain test on the parameterised fixture, so it has no parameter and must not call GetParam.
TEST_F(AnalyticsValuesTest, ValuesAreThoseOfTheCall) {
  EventsAndAnalytics::RoundValues values;
  values.winCount = 4;
  values.playersRemaining = 3;
  events->LogClickedTryWeaponEvent(values, "");
  events->LogClickedReviveEvent(values);
  events->LogSoundSwitchedEvent(false);
  ASSERT_EQ(social->events.size(), 3u);
  // Position 5 is weapon_name, straight after the five counters, and position 0 is game_win_count.
  EXPECT_EQ(std::get<std::string>(social->events[0].second[5].value), "None");
  EXPECT_EQ(std::get<std::int32_t>(social->events[0].second[0].value), 4);
  EXPECT_EQ(std::get<std::int32_t>(social->events[1].second[11].value), 3);
  EXPECT_FALSE(std::get<bool>(social->events[2].second[0].value));
  // The event still reaches analytics; only its boolean is left out, which leaves the list empty.
  EXPECT_TRUE(analytics->events[2].second.empty());
}

}  // namespace
