// A round's count is saved before its analytics event is sent, and the event carries it: a
// kill between the two leaves a gap in rounds_played_total (a lost event), never a repeat.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "progress/GameDataX.h"

namespace bp::test {
namespace {

using Stats = GameDataX::Statistics;

constexpr int kRoundsBefore = 40;

class RoundCount : public ScenarioFixture {
 protected:
  RoundCount() : ScenarioFixture(/*autoplay=*/true) { Stats::SetRoundsPlayed(kRoundsBefore); }

  // rounds_played_total of every round end sent, in order.
  std::vector<double> RoundTotals() const {
    std::vector<double> totals;
    for (const auto& [name, parameters] : analytics->events) {
      if (name != "level_complete" && name != "level_fail") continue;
      for (const auto& parameter : parameters) {
        const auto* number = std::get_if<double>(&parameter.value);
        if (number && parameter.name == "rounds_played_total") totals.push_back(*number);
      }
    }
    return totals;
  }
};

TEST_F(RoundCount, EveryRoundEventCarriesTheCountAlreadySaved) {
  StartGame();
  ASSERT_TRUE(StepUntil([&] { return Stats::GamesFinished() > 0; }, 600.0))
      << "a tournament was played to its end";
  const std::vector<double> totals = RoundTotals();
  ASSERT_FALSE(totals.empty());
  for (std::size_t i = 0; i < totals.size(); ++i) {
    EXPECT_EQ(totals[i], kRoundsBefore + 1 + static_cast<double>(i)) << "round event " << i;
  }
  EXPECT_EQ(Stats::RoundsPlayed(), kRoundsBefore + static_cast<int>(totals.size()));
}

}  // namespace
}  // namespace bp::test
