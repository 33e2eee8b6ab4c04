// The offers after the main player's death against a round cycle that records what they ask
// of it: what a paid or unpaid revive and level skip lead to, and that an answer once the
// round is finally lost changes nothing.

#include "tournament/ContinueOffers.h"

#include <gtest/gtest.h>

#include <optional>

#include "RecordingRoundCycle.h"

namespace {

using Calls = std::vector<std::string>;

struct AnswerCase {
  const char* name;
  bool finallyLost;  // before the answer
  bool skip;         // the level skip, not the revive
  bool paid;
  Calls calls;
};

class ContinueOffersTest : public bp::test::RecordedRoundFixture,
                           public ::testing::WithParamInterface<AnswerCase> {
 protected:
  ContinueOffersTest() {
    offers.emplace(cycle, offer, *host);
    offers->Connect(Holder<>());
    // The main player's death decided the round before any offer.
    cycle.IsGameContinuing = false;
  }

  std::optional<ContinueOffers> offers;
};

TEST_P(ContinueOffersTest, APaidOfferGrantsItsRewardAndAnyOtherAnswerIsTheFinalFailure) {
  const AnswerCase& c = GetParam();
  cycle.finallyLost = c.finallyLost;
  GrantOffersAtOnce(c.paid);
  if (c.skip) {
    offers->OnClickSkipLevel();
  } else {
    offers->OnClickedContinue();
  }
  EXPECT_EQ(cycle.calls, c.calls);
  EXPECT_FALSE(offer.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    AfterDeath, ContinueOffersTest,
    ::testing::Values(AnswerCase{"RevivePaid", false, false, true, {"OnFailPrevented"}},
                      AnswerCase{"ReviveNotPaid", false, false, false, {"OnFail"}},
                      AnswerCase{"SkipPaid", false, true, true, {"OnTournamentWon"}},
                      AnswerCase{"SkipNotPaid", false, true, false, {"OnFail"}},
                      AnswerCase{"ReviveOnceFinallyLost", true, false, true, {}},
                      AnswerCase{"SkipOnceFinallyLost", true, true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
