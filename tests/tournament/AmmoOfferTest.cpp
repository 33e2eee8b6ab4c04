// The ammunition offer's answers against a round cycle that records what they ask of it:
// how each ends the round, and that an answer after the round was decided changes nothing.

#include "tournament/AmmoOffer.h"

#include <gtest/gtest.h>

#include <optional>

#include "RecordingRoundCycle.h"
#include "tournament/LevelDataManager.h"
#include "tournament/PlayerHolder.h"
#include "tournament/RoundAnalytics.h"

namespace {

using Calls = std::vector<std::string>;

// Both Accept values call OnContinueWithInfiniteAmmo; they differ in whether the offer is granted,
// which GrantOffersAtOnce settles before the answer.
enum class Answer { Skip, AcceptUnpaid, AcceptPaid };

struct AnswerCase {
  const char* name;
  bool decided;  // the round was decided before the answer
  int kills;
  Answer answer;
  Calls calls;
};

// Runs the offer without a roster or any other component in the holder: the answers are judged
// from the recorded calls alone.
class AmmoOfferAnswerTest : public bp::test::RecordedRoundFixture,
                            public ::testing::WithParamInterface<AnswerCase> {
 protected:
  AmmoOfferAnswerTest() {
    ammo.emplace(cycle, analytics, offer, *host);
    ammo->Connect(Holder<>());
  }
  // The destructor's body runs before the members go, so the offer disconnects while `analytics`
  // and the base fixture's cycle still exist.
  ~AmmoOfferAnswerTest() override { ammo->Disconnect(); }

  // Declared before `ammo`, which is built with it, and therefore destroyed after it.
  RoundAnalytics analytics{cycle};
  std::optional<AmmoOffer> ammo;
};

TEST_P(AmmoOfferAnswerTest, EachAnswerEndsTheRoundItsWayUnlessTheRoundWasDecided) {
  const AnswerCase& c = GetParam();
  // The round's state and the payment outcome must be in place before the answer, because the
  // answer acts on them at once: the calls are compared without running a frame.
  cycle.IsGameContinuing = !c.decided;
  cycle.diedAICount = c.kills;
  GrantOffersAtOnce(c.answer == Answer::AcceptPaid);
  if (c.answer == Answer::Skip) {
    ammo->OnSkipInfiniteAmmoEndgame();
  } else {
    ammo->OnContinueWithInfiniteAmmo();
  }
  EXPECT_EQ(cycle.calls, c.calls);
  EXPECT_FALSE(offer.IsOpen());
}

// The ending with no kill, shared by a skip and an unpaid acceptance. Two kills change only the
// middle call, to OnShootingWon; the decline before it and the end of the round after it stay the
// same.
const Calls kLost{"DeclineInfiniteAmmo", "OnShootingLost(ammo)", "EndTheRound(0)"};

// A paid acceptance yields RestartTheFinishCheck and no EndTheRound, so the round goes on. In the
// two decided cases the empty list means that not even the decline is passed to the cycle.
INSTANTIATE_TEST_SUITE_P(
    RunOut, AmmoOfferAnswerTest,
    ::testing::Values(
        AnswerCase{"SkippedWithNoKill", false, 0, Answer::Skip, kLost},
        AnswerCase{"SkippedAfterTwoKills",
                   false,
                   2,
                   Answer::Skip,
                   {"DeclineInfiniteAmmo", "OnShootingWon", "EndTheRound(0)"}},
        AnswerCase{"AcceptedButNotPaid", false, 0, Answer::AcceptUnpaid, kLost},
        AnswerCase{"AcceptedAndPaid", false, 0, Answer::AcceptPaid, {"RestartTheFinishCheck"}},
        AnswerCase{"SkippedAfterTheRoundWasDecided", true, 0, Answer::Skip, {}},
        AnswerCase{"AcceptedAfterTheRoundWasDecided", true, 0, Answer::AcceptUnpaid, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RunOutCase {
  const char* name;
  int deadAIs;  // of the four
  Calls calls;
};

// The last bullet landed; no popup is in the scene, so an offer would count as declined.
class AmmoRanOutTest : public bp::test::RecordedRoundFixture,
                       public ::testing::WithParamInterface<RunOutCase> {
 protected:
  // Static level data left by an earlier test is cleared first. The holder is refreshed once the
  // roster is in the scene, and only then does the offer connect to it.
  AmmoRanOutTest() {
    LevelDataManager::ResetStatics();
    DependencyHolder& holder = Holder<PlayerHolder>();
    Build([&] { roster = &Create("Roster").AddComponent<PlayerHolder>(); });
    holder.RefreshDependencies();
    ammo.emplace(cycle, analytics, offer, *host);
    ammo->Connect(holder);
  }
  ~AmmoRanOutTest() override { ammo->Disconnect(); }

  PlayerHolder* roster = nullptr;
  RoundAnalytics analytics{cycle};
  std::optional<AmmoOffer> ammo;
};

TEST_P(AmmoRanOutTest, OffersNothingOnceEveryAIIsDead) {
  const RunOutCase& c = GetParam();
  // Index 0 is left out, so three dead gives the indexes 1, 2 and 3. The roster's queue and the
  // cycle's kill count are kept equal, as two views of the same deaths.
  for (int i = 1; i <= c.deadAIs; ++i) roster->DeadPlayerIndexes.push(i);
  cycle.diedAICount = c.deadAIs;
  ammo->ShowAmmoRanOut();
  // Leaves two frames for the offer to be turned down, so the calls need not come from within
  // ShowAmmoRanOut.
  Step(2);
  EXPECT_EQ(cycle.calls, c.calls);
}

// With all four dead the cycle hears nothing. With three dead the offer is made and counts as
// declined, and the three kills turn that into a won shooting.
INSTANTIATE_TEST_SUITE_P(RunOut, AmmoRanOutTest,
                         ::testing::Values(RunOutCase{"EveryAIDead", 4, {}},
                                           RunOutCase{"OneAILeft",
                                                      3,
                                                      {"DeclineInfiniteAmmo", "OnShootingWon",
                                                       "EndTheRound(0)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
