/*
 * Feeds JSON documents to RemoteConfig::FetchData as if a service had answered, then checks the
 * static values, the entries saved through GameDataX and the published event. The values come in
 * two kinds: choices that are saved at the first fetch and then kept, and pacing numbers that
 * follow later fetches. The static state outlives a test object, so the fixture resets it before
 * and after each test.
 */
#include "progress/RemoteConfig.h"

#include <gtest/gtest.h>

#include "ProgressFixture.h"

namespace {

using bp::sdk::JsonServerVariables;

class RemoteConfigTest : public bp::test::ProgressFixture {
 protected:
  RemoteConfigTest() { RemoteConfig::ResetStatics(); }
  ~RemoteConfigTest() override { RemoteConfig::ResetStatics(); }

  static JsonServerVariables Serve(std::string_view document) {
    return JsonServerVariables::Parse(document, "test");
  }
  int Stored(const SettingsKeys::Key<std::int32_t>& key) { return GameDataX::Get(key); }
};

TEST_F(RemoteConfigTest, FirstFetchWithAnEmptyServiceStoresTheDefaults) {
  RemoteConfig::interstitialTimer = 40;  // shows that the general timer keeps the current value
  // With no answers at all the minimum level becomes 1 and the delay 15, whatever the timer held
  // before.
  RemoteConfig::FetchData(Serve("{}"));
  EXPECT_TRUE(RemoteConfig::fetched);
  EXPECT_EQ(RemoteConfig::interstitialTimer, 40);
  EXPECT_EQ(RemoteConfig::minLevelInterstitial, 1);
  EXPECT_EQ(RemoteConfig::rvInterDelay, 15);
  for (const auto* key : {&SettingsKeys::ShootingMode, &SettingsKeys::InfAmmoInRound,
                          &SettingsKeys::IsDodgeAvailable, &SettingsKeys::ShowAppRatingPopup}) {
    // Has tells a written default from one that a read merely falls back on. The entry must exist,
    // because its presence is what makes a later fetch leave the choice alone.
    EXPECT_TRUE(GameDataX::Has(*key)) << key->name;
  }
  EXPECT_EQ(Stored(SettingsKeys::ShootingMode), 2);
  EXPECT_EQ(Stored(SettingsKeys::ShowAppRatingPopup), 0);
}

TEST_F(RemoteConfigTest, CohortValuesAreDecidedOncePerDeviceWhilePacingFollowsEveryFetch) {
  RemoteConfig::FetchData(Serve(R"({"shooting_mode": 1, "show_app_rating_popup": "1",
      "inf_ammo_in_round": 1, "is_dodge_available": 1, "rv_inter_delay": 30})"));
  RemoteConfig::ResetStatics();  // a restart of the game on the same device
  // Each answer differs from the first document, so every check below shows which fetch won: the
  // four saved choices stay at 1, and the delay moves from 30 to 20.
  RemoteConfig::FetchData(Serve(R"({"shooting_mode": 0, "show_app_rating_popup": "0",
      "inf_ammo_in_round": 0, "is_dodge_available": 0, "rv_inter_delay": 20})"));
  EXPECT_EQ(RemoteConfig::ShootingMode(), 1);
  EXPECT_TRUE(RemoteConfig::RatingPopUpIsStars());
  EXPECT_EQ(RemoteConfig::RatingPopUpText(), "stars");
  EXPECT_TRUE(RemoteConfig::isDodgeAvailable());
  EXPECT_EQ(RemoteConfig::infAmmoInRound, 1);
  EXPECT_EQ(RemoteConfig::AmmoInfRoundText(), "first_round_only");
  EXPECT_EQ(RemoteConfig::rvInterDelay, 20);
}

TEST_F(RemoteConfigTest, TheNetworkTimerIsAskedFirstAndFallsBackOnNaOrEmpty) {
  RemoteConfig::SetAdNetwork("Google Ads ");
  // The name is trimmed, lowered and its inner space becomes an underscore, because it serves as
  // the suffix of a variable such as interstitial_timer_google_ads.
  EXPECT_EQ(RemoteConfig::AdNetwork(), "google_ads");
  struct Case {
    const char* document;
    int expected;
  };
  // The cases share one static timer, so each expects a different number; a value left over from
  // the case before would show.
  for (const Case& c :
       {Case{R"({"interstitial_timer_google_ads": 45, "interstitial_timer": 30})", 45},
        Case{R"({"interstitial_timer_google_ads": "na", "interstitial_timer": 30})", 30},
        Case{R"({"interstitial_timer_google_ads": "", "interstitial_timer": 31})", 31},
        Case{R"({"interstitial_timer": 32})", 32}}) {
    RemoteConfig::FetchData(Serve(c.document));
    EXPECT_EQ(RemoteConfig::interstitialTimer, c.expected) << c.document;
  }
}

TEST_F(RemoteConfigTest, AnswersThatDoNotParseYieldZeroAndAreLoggedOnce) {
  RemoteConfig::FetchData(Serve(R"({"rv_inter_delay": "abc", "min_level_interstitial": "7x"})"));
  RemoteConfig::FetchData(Serve(R"({"rv_inter_delay": "abc", "min_level_interstitial": "7x"})"));
  // An unreadable answer gives 0, not the defaults 15 and 1 that a missing one gives. "7x" also
  // gives 0: the leading digit is not used.
  EXPECT_EQ(RemoteConfig::rvInterDelay, 0);
  EXPECT_EQ(RemoteConfig::minLevelInterstitial, 0);
  EXPECT_EQ(log->Count("\"rv_inter_delay\" answered \"abc\""), 1);
}

TEST_F(RemoteConfigTest, ParseTakesOnlyWholeDecimalIntegers) {
  struct Case {
    const char* answer;
    int expected;
  };
  // 2147483647 is the largest 32-bit value; one more gives 0 rather than a clamped or wrapped
  // number. A sign is accepted, while a leading space or a fraction spoils the whole answer.
  for (const Case& c :
       {Case{"15", 15}, Case{"-3", -3}, Case{"+4", 4}, Case{"2147483647", 2147483647},
        Case{"2147483648", 0}, Case{"1.5", 0}, Case{"", 0}, Case{" 5", 0}, Case{"na", 0}}) {
    EXPECT_EQ(RemoteConfig::Parse("v", c.answer), c.expected) << c.answer;
  }
}

TEST_F(RemoteConfigTest, ShootingModeTextTreatsUnknownModesAsHybrid) {
  struct Case {
    int stored;
    const char* text;
  };
  // The modes are stored directly, without a fetch. 7 and -1 lie outside 0 to 2 and get the text
  // of mode 2, which is also the mode an empty fetch stores.
  for (const Case& c :
       {Case{0, "single_shoot_mode"}, Case{1, "multi_shoot_mode"}, Case{2, "hybrid_shoot_mode"},
        Case{7, "hybrid_shoot_mode"}, Case{-1, "hybrid_shoot_mode"}}) {
    GameDataX::Set(SettingsKeys::ShootingMode, c.stored);
    EXPECT_EQ(RemoteConfig::ShootingModeText(), c.text) << c.stored;
  }
}

TEST_F(RemoteConfigTest, EachFetchPublishesWhatAnalyticsReports) {
  // The handler writes into this vector, so it is declared before the subscription and destroyed
  // after it.
  std::vector<RemoteConfigFetched> published;
  auto subscription = Core::Events::EventBroker::Subscribe<RemoteConfigFetched>(
      [&](const RemoteConfigFetched& event) { published.push_back(event); });
  RemoteConfig::FetchData(Serve(R"({"shooting_mode": 0, "interstitial_timer": 25,
      "rv_inter_delay": 12, "min_level_interstitial": 3})"));
  // Stops the test here if nothing arrived, since the checks below index the vector.
  ASSERT_EQ(published.size(), 1u);
  EXPECT_EQ(published[0].shootingMode, "single_shoot_mode");
  // The document has no inf_ammo_in_round, so this text comes from the default. The numbers below
  // are published as text.
  EXPECT_EQ(published[0].infAmmoRound, "all_rounds");
  EXPECT_EQ(published[0].interstitialTimer, "25");
  EXPECT_EQ(published[0].rvInterDelay, "12");
  EXPECT_EQ(published[0].minLevel, "3");
}

}  // namespace
