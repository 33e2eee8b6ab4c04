/*
 * Exercises a state machine driven by triggers, using a small four-state round as the model. The
 * fixture configures the transitions and records the transition callback and entry actions in one
 * list, so tests can compare the exact order in which they ran. Rejected triggers are checked
 * through the captured error log. The later tests fire from inside entry actions, where a trigger
 * waits in a queue until the running transition is done.
 */
#include "platform/fsm/StateMachine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bp::fsm {
namespace {

enum class Phase { Initial, Bottle, Shooting, Running };
enum class Cue { Spin, Hit, Run };

// Indexes the table by the enum's numeric value, so the names must stay in the order of the Phase
// enumerators. The machine's messages print these names for states.
std::string_view ToString(Phase phase) {
  constexpr std::string_view names[] = {"Initial", "Bottle", "Shooting", "Running"};
  return names[static_cast<int>(phase)];
}

// Has no ToString overload, which makes the machine fall back to printing the number.
enum class Unnamed { A, B };

// The round's machine: Initial -> Bottle -> Shooting | Running -> Bottle.
class RoundMachine : public ::testing::Test {
 protected:
  RoundMachine() {
    machine.Configure(Phase::Initial).Permit(Cue::Spin, Phase::Bottle);
    machine.Configure(Phase::Bottle)
        .Permit(Cue::Hit, Phase::Shooting)
        .Permit(Cue::Run, Phase::Running)
        .OnEntry([this] { calls.push_back("enter Bottle"); });
    machine.Configure(Phase::Shooting).Permit(Cue::Spin, Phase::Bottle).OnEntry([this] {
      calls.push_back("enter Shooting");
    });
    machine.Configure(Phase::Running).Permit(Cue::Spin, Phase::Bottle).OnEntry([this] {
      calls.push_back("enter Running");
    });
    // Called once per transition before the destination's entry actions, so "Initial => Bottle" is
    // recorded ahead of "enter Bottle".
    machine.OnTransitioned([this](const auto& t) {
      calls.push_back(fmt::format("{} => {}", ToString(t.source), ToString(t.destination)));
    });
  }

  // Declared before the machine, so the capture is in place before the machine is built and
  // outlives it.
  ScopedLogCapture log;
  StateMachine<Phase, Cue> machine{Phase::Initial, "InGame"};
  std::vector<std::string> calls;
};

TEST_F(RoundMachine, PermittedTriggersMoveAndRunCallbackThenEntry) {
  EXPECT_TRUE(machine.Fire(Cue::Spin));
  EXPECT_TRUE(machine.Fire(Cue::Run));
  EXPECT_EQ(machine.State(), Phase::Running);
  EXPECT_EQ(calls, (std::vector<std::string>{"Initial => Bottle", "enter Bottle",
                                             "Bottle => Running", "enter Running"}));
}

TEST_F(RoundMachine, RejectedTriggerLogsAndKeepsTheState) {
  struct Case {
    std::vector<Cue> before;
    Cue rejected;
    Phase stays;
    const char* message;
  };
  const Case cases[] = {
      {{}, Cue::Hit, Phase::Initial, "InGame: trigger 1 is not permitted in state Initial"},
      {{Cue::Spin}, Cue::Spin, Phase::Bottle, "trigger 0 is not permitted in state Bottle"},
      {{Cue::Spin, Cue::Hit}, Cue::Run, Phase::Shooting, "not permitted in state Shooting"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Each case needs its own machine, because the triggers in before move it. Shooting is left
    // unconfigured here, so the last case also covers a state with no permitted triggers at all.
    StateMachine<Phase, Cue> fresh(Phase::Initial, "InGame");
    fresh.Configure(Phase::Initial).Permit(Cue::Spin, Phase::Bottle);
    fresh.Configure(Phase::Bottle).Permit(Cue::Hit, Phase::Shooting);
    for (Cue cue : c.before) ASSERT_TRUE(fresh.Fire(cue));
    // Clearing after the setup moves means the count below covers just the CanFire and Fire that
    // follow, which together must log one error.
    log.Sink().Clear();
    EXPECT_FALSE(fresh.CanFire(c.rejected));
    EXPECT_FALSE(fresh.Fire(c.rejected));
    EXPECT_EQ(fresh.State(), c.stays);
    EXPECT_EQ(log->Count(LogLevel::Error, c.message), 1);
  }
}

TEST_F(RoundMachine, PermittedTriggersFollowTheState) {
  EXPECT_EQ(machine.PermittedTriggers(), std::vector<Cue>{Cue::Spin});
  machine.Fire(Cue::Spin);
  EXPECT_EQ(machine.PermittedTriggers(), (std::vector<Cue>{Cue::Hit, Cue::Run}));
  EXPECT_TRUE(machine.CanFire(Cue::Hit));
  EXPECT_FALSE(machine.CanFire(Cue::Spin));
}

TEST_F(RoundMachine, FireFromAnEntryActionRunsAfterTheCurrentTransition) {
  // Configuring a state again adds to it: the fixture's entry action still runs first, then this
  // one.
  machine.Configure(Phase::Bottle).OnEntry([this] {
    // Returns true because the trigger was queued, not because it has moved. "after queuing" is
    // recorded before "Bottle => Shooting", yet the outer Fire returns only once the queued move
    // is done too.
    EXPECT_TRUE(machine.Fire(Cue::Hit));
    calls.push_back("after queuing");
  });
  EXPECT_TRUE(machine.Fire(Cue::Spin));
  EXPECT_EQ(machine.State(), Phase::Shooting);
  EXPECT_EQ(calls, (std::vector<std::string>{"Initial => Bottle", "enter Bottle", "after queuing",
                                             "Bottle => Shooting", "enter Shooting"}));
}

TEST_F(RoundMachine, QueuedTriggerThatIsNotPermittedIsRejectedWhenItsTurnComes) {
  machine.Configure(Phase::Bottle).OnEntry([this] { machine.Fire(Cue::Spin); });
  // The outer call still reports success, since its own move to Bottle worked. The rejection of
  // the queued Spin shows only in the log.
  EXPECT_TRUE(machine.Fire(Cue::Spin));
  EXPECT_EQ(machine.State(), Phase::Bottle);
  EXPECT_EQ(log->Count(LogLevel::Error, "trigger 0 is not permitted in state Bottle"), 1);
}

TEST_F(RoundMachine, EntryFromRunsOnlyForItsTrigger) {
  std::vector<std::string> from;
  // Bottle is entered by Spin twice, from Initial and then from Shooting, and the action receives
  // the transition so it can tell the two apart. Shooting is entered by Hit, so the action tied to
  // Run stays silent.
  machine.Configure(Phase::Bottle).OnEntryFrom(Cue::Spin, [&](const auto& t) {
    from.push_back(std::string(ToString(t.source)));
  });
  machine.Configure(Phase::Shooting).OnEntryFrom(Cue::Run, [&](const auto&) {
    from.push_back("never");
  });
  machine.Fire(Cue::Spin);
  machine.Fire(Cue::Hit);
  machine.Fire(Cue::Spin);
  EXPECT_EQ(from, (std::vector<std::string>{"Initial", "Shooting"}));
}

TEST_F(RoundMachine, ThrowingEntryActionLeavesTheMachineUsable) {
  machine.Configure(Phase::Shooting).OnEntry([this] {
    machine.Fire(Cue::Spin);  // queued, then dropped with the failed transition
    throw std::runtime_error("entry failed");
  });
  machine.Fire(Cue::Spin);
  EXPECT_THROW(machine.Fire(Cue::Hit), std::runtime_error);
  // The state changes before entry actions run, so a throw leaves the machine in the new state
  // rather than rolling back to Bottle. The next Fire must move at once, not just queue as if a
  // transition were still running.
  EXPECT_EQ(machine.State(), Phase::Shooting);
  EXPECT_TRUE(machine.Fire(Cue::Spin));
  EXPECT_EQ(machine.State(), Phase::Bottle);
}

TEST(StateMachineNames, UnnamedEnumsAreLoggedByNumber) {
  ScopedLogCapture log;
  // With no name given, messages start with "StateMachine". B and A print as their values, 1 and
  // 0.
  StateMachine<Unnamed, Unnamed> machine(Unnamed::B);
  EXPECT_FALSE(machine.Fire(Unnamed::A));
  EXPECT_EQ(log->Count(LogLevel::Error, "StateMachine: trigger 0 is not permitted in state 1"), 1);
}

}  // namespace
}  // namespace bp::fsm
