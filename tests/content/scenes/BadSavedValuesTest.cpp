// Every key of the settings table holding a value a hand edit or an older build could leave
// there: the game still starts from that store and plays a tournament, headless, with its
// own bot.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "progress/GameDataX.h"
#include "progress/PlayerStats.h"
#include "progress/SettingsKeyList.h"
#include "tournament/MinigameManager.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

namespace Keys = SettingsKeys;

// Game seconds the first round may take to begin, and to play on once it is decided.
constexpr double kRoundBeginsWithin = 10.0;
constexpr double kPlayOnSeconds = 4.0;

// The value a key built from a prefix or a suffix is first read with in a fresh game.
std::optional<std::string> FirstBuiltName(const Keys::ListedKey& listed) {
  static const std::map<std::string_view, std::string_view> kFirstValue = {
      {Keys::IsTriedPrefix.name, "Rifle"},     {Keys::ClothUnlockPrefix.name, "1"},
      {Keys::IsOutfitClaimedPrefix.name, "0"}, {Keys::RestartPrefix.name, "0"},
      {Keys::PropLevelSuffix.name, "House"},   {Keys::PropMaxLevelSuffix.name, "House"},
  };
  const auto value = kFirstValue.find(listed.Name());
  if (value == kFirstValue.end()) return std::nullopt;
  const std::string name(listed.Name());
  const std::string part(value->second);
  return listed.shape == Keys::Shape::Prefix ? name + part : part + name;
}

// Every key the game keeps, as the game first reads it.
std::vector<std::string> AllKeys() {
  std::vector<std::string> names;
  for (const Keys::ListedKey& listed : Keys::kAllKeys) {
    if (listed.shape == Keys::Shape::Whole) {
      names.emplace_back(listed.Name());
    } else if (auto built = FirstBuiltName(listed)) {
      names.push_back(*built);
    }
  }
  return names;
}

// A built key without its first value would be left out of the table below.
TEST(BadSavedValueKeys, EveryBuiltKeyHasTheValueItIsFirstReadWith) {
  for (const Keys::ListedKey& listed : Keys::kAllKeys) {
    if (listed.shape != Keys::Shape::Whole) {
      EXPECT_TRUE(FirstBuiltName(listed).has_value()) << listed.Name();
    }
  }
}

struct BadValue {
  const char* name;
  StoredValue value;
};

// The extremes of an integer, a fraction where an integer is kept, texts where numbers are.
const BadValue kBadValues[] = {
    {"IntMin", StoredValue{std::int32_t{INT_MIN}}}, {"MinusOne", StoredValue{std::int32_t{-1}}},
    {"IntMax", StoredValue{std::int32_t{INT_MAX}}}, {"Fraction", StoredValue{2.5f}},
    {"Text", StoredValue{std::string("lots")}},     {"EmptyText", StoredValue{std::string()}},
};

struct Case {
  std::string key;
  BadValue bad;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.key << " holding " << c.bad.name;
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const std::string& key : AllKeys()) {
    for (const BadValue& bad : kBadValues) cases.push_back({key, bad});
  }
  return cases;
}

void Store(SettingsStore& store, const std::string& key, const StoredValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    store.SetInt(key, *number);
  } else if (const auto* fraction = std::get_if<float>(&value)) {
    store.SetFloat(key, *fraction);
  } else {
    store.SetString(key, std::get<std::string>(value));
  }
}

class BadSavedValueTest : public ScenarioFixture, public ::testing::WithParamInterface<Case> {
 protected:
  BadSavedValueTest() : ScenarioFixture(/*autoplay=*/true) {}
};

float Lifetime(Core::Statistics::PlayerStat stat) {
  return Core::Statistics::Statistics::PlayerStats::Get(stat);
}

// The bot starts a tournament and the first round is decided the way the rifle or the AI's
// shot would: when the main player shoots, every runner is shot (in the multi-shot mode
// stored beforehand that wins the tournament); when an AI shoots, the main player is hit and
// the tournament is lost. Either way the counters are written, and the game plays on into
// the next scene. The sanitizers stop the process at the first fault; the checks show that
// it played.
TEST_P(BadSavedValueTest, TheGameStartsAndPlaysATournament) {
  store.SetInt(SettingsKeys::ShootingMode.name, 1);
  Store(store, GetParam().key, GetParam().bad.value);
  StartGame();
  using MainGame::Management::GameState;
  const auto phase = [] {
    const auto* minigames = MainGame::Management::MinigameManager::Instance();
    return minigames ? minigames->currentState : GameState::BottleSpin;
  };
  ASSERT_TRUE(StepUntil([&] { return phase() != GameState::BottleSpin; }, kRoundBeginsWithin))
      << "the bot's first round never began";
  if (phase() == GameState::Hitting) {
    for (AIPlayer* runner = Runner(); runner; runner = Runner()) runner->Die();
  } else {
    Player().Die();
  }
  StepUntil([] { return false; }, kPlayOnSeconds);
  EXPECT_GE(GameDataX::Statistics::RoundsPlayed(), 1);
  using Core::Statistics::PlayerStat;
  EXPECT_GE(Lifetime(PlayerStat::Kill) + Lifetime(PlayerStat::Death), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, BadSavedValueTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return info.param.key + "_" + info.param.bad.name;
                         });

}  // namespace
}  // namespace bp::test
