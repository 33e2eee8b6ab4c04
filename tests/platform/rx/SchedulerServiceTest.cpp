/*
 * Checks that the installed service runs timers of the main thread scheduler as the engine steps.
 */
#include <gtest/gtest.h>

#include "platform/rx/Scheduler.h"
#include "platform/rx/SchedulerService.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

using SchedulerServiceTest = EngineFixture;

TEST_F(SchedulerServiceTest, TimersOnTheMainSchedulerFireInEngineRealTime) {
  rx::SchedulerService::Install();
  // Installing twice must do no harm: the timer still fires once.
  rx::SchedulerService::Install();
  int fired = 0;
  Time::SetScale(0.0f);  // real time: the time scale does not matter
  auto subscription =
      rx::Timer(0.5, rx::MainThreadScheduler()).Subscribe([&](rx::Unit) { ++fired; });
  // The delay must run out after the 29th step and by the 31st.
  Step(29);
  EXPECT_EQ(fired, 0);
  Step(2);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace bp::test
