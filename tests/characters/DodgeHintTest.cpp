/*
 * Plays the dodge hint through a real MainPlayer: a run starts, time freezes when the hint is due,
 * and a dodge lets it go on. The fixture counts the due and done events, while saved settings go
 * to an in-memory store. One player serves the four cases in turn, so each must end its run before
 * the next begins.
 */
#include <gtest/gtest.h>

#include "characters/MainPlayer.h"
#include "core/EventBroker.h"
#include "core/TutorialEvents.h"
#include "platform/engine/Time.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"

namespace {

using Stats = GameDataX::Statistics;
using Core::Events::EventBroker;

class DodgeHintTest : public bp::test::EngineFixture {
 protected:
  DodgeHintTest() { GameDataX::SetStore(&store); }
  // Time scale and store pointer are static. A failed case could leave time at 0, and the pointer
  // must be cleared before the store member is destroyed.
  ~DodgeHintTest() override {
    bp::Time::SetScale(1.0f);
    GameDataX::SetStore(nullptr);
  }
  void SetUp() override {
    player = &Create("Main").AddComponent<MainPlayer>();
    due = EventBroker::Subscribe<MainGame::Tutorials::DodgeHintDue>(
        [this](const MainGame::Tutorials::DodgeHintDue&) { ++shown; });
    done = EventBroker::Subscribe<MainGame::Tutorials::DodgeHintDone>(
        [this](const MainGame::Tutorials::DodgeHintDone&) { ++hidden; });
    Step();
  }
  // Adding 0.5 rounds to the nearest frame, since the cast alone would cut 77.99 down to 77.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

  bp::MemorySettingsStore store;
  MainPlayer* player = nullptr;
  bp::rx::Subscription due;
  bp::rx::Subscription done;
  int shown = 0;
  int hidden = 0;
};

struct HintCase {
  const char* name;
  int counter;
  int dodgeAvailable;
  bool freezes;
};

TEST_F(DodgeHintTest, TheHintFreezesTheRunOnceUntilTheFirstDodge) {
  for (const HintCase& c : {HintCase{"running hint still due", 1, 1, false},
                            HintCase{"dodging switched off", 2, 0, false},
                            HintCase{"already learnt", 3, 1, false}, HintCase{"due", 2, 1, true}}) {
    shown = hidden = 0;
    Stats::SetTimesRunningTutorialPlayed(c.counter);
    GameDataX::Set(SettingsKeys::IsDodgeAvailable, c.dodgeAvailable);
    player->StartRunning();
    StepSeconds(1.3);
    EXPECT_EQ(bp::Time::Scale(), 1.0f) << c.name << ": the run starts first";
    // The two waits add up to 1.7 s, so the freeze has to fall between 1.3 s and 1.7 s into the
    // run.
    StepSeconds(0.4);
    EXPECT_EQ(bp::Time::Scale(), c.freezes ? 0.0f : 1.0f) << c.name;
    EXPECT_EQ(shown, c.freezes ? 1 : 0) << c.name;
    StepSeconds(5.0);
    EXPECT_EQ(bp::Time::Scale(), c.freezes ? 0.0f : 1.0f) << c.name << ": only a dodge ends it";
    player->Dodge(MainPlayer::kJump);
    EXPECT_EQ(bp::Time::Scale(), 1.0f) << c.name;
    EXPECT_EQ(hidden, c.freezes ? 1 : 0) << c.name;
    // The dodge that ends the hint moves the counter from 2 to 3, the value of the already learnt
    // case.
    EXPECT_EQ(Stats::TimesRunningTutorialPlayed(), c.counter + (c.freezes ? 1 : 0)) << c.name;
    player->Dodge(MainPlayer::kJump);
    EXPECT_EQ(hidden, c.freezes ? 1 : 0) << c.name << ": once";
    player->StopRunning();
  }
}

}  // namespace
