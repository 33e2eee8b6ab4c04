// How well the bot plays: the skills' names, what each asks of the bot, and the reaction a
// novice takes before its first shot in a real round.

#include "autoplay/BotSkill.h"

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "autoplay/AutoplayBot.h"
#include "characters/MainPlayer.h"
#include "mechanics/ShootingBehaviour.h"
#include "platform/engine/Find.h"

namespace bp::test {
namespace {

using autoplay::BotSkill;
using autoplay::ProfileOf;
using MainGame::Management::GameState;

// Parsing is an exact match: a capital letter, an empty name or a trailing space gives no skill at
// all rather than a default, so the caller has to handle an empty optional.
TEST(BotSkillTest, OnlyTheThreeLowerCaseNamesAreSkills) {
  const std::pair<const char*, std::optional<BotSkill>> cases[] = {
      {"novice", BotSkill::Novice}, {"average", BotSkill::Average},
      {"expert", BotSkill::Expert}, {"Expert", std::nullopt},
      {"", std::nullopt},           {"expert ", std::nullopt}};
  for (const auto& [name, skill] : cases) EXPECT_EQ(autoplay::ParseBotSkill(name), skill) << name;
}

// The zeros are compared exactly. A small reaction, late release or missed dodge given to the
// expert would fail here, as would any change of its aim error at a crossing speed of 40.
TEST(BotSkillTest, TheExpertDrawsNothingBeyondItsAimSoEarlierSeededRunsRepeat) {
  const auto& expert = ProfileOf(BotSkill::Expert);
  EXPECT_EQ(expert.reactionFrames, 0);
  EXPECT_EQ(expert.lateReleaseChance, 0.0f);
  EXPECT_EQ(expert.missedDodgeChance, 0.0f);
  EXPECT_EQ(expert.AimErrorAt(40.0f), 2.5f) << "the bot's aim of every run before skills";
}

// Both orders are strict at each sampled speed. The last check compares the novice at 0 with 10,
// 10 with 20 and 40 with 50, so an error that levels off before 50 would fail.
TEST(BotSkillTest, AimSuffersMoreOnFasterTargetsAndLessWithSkill) {
  for (const float crossing : {0.0f, 10.0f, 40.0f}) {
    const float novice = ProfileOf(BotSkill::Novice).AimErrorAt(crossing);
    const float average = ProfileOf(BotSkill::Average).AimErrorAt(crossing);
    EXPECT_GT(novice, average) << crossing;
    EXPECT_GT(average, ProfileOf(BotSkill::Expert).AimErrorAt(crossing)) << crossing;
    EXPECT_GT(ProfileOf(BotSkill::Novice).AimErrorAt(crossing + 10.0f), novice) << crossing;
  }
}

class BotSkillScenarioTest : public ScenarioFixture,
                             public ::testing::WithParamInterface<BotSkill> {
 protected:
  BotSkillScenarioTest() : ScenarioFixture(/*autoplay=*/true) {}
};

TEST_P(BotSkillScenarioTest, TheFirstShotWaitsForTheSkillsReaction) {
  StartGame();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting) << "the first round is the main player's";
  auto* bot = FindFirst<autoplay::AutoplayBot>();
  ASSERT_NE(bot, nullptr);
  const autoplay::SkillProfile& skill = ProfileOf(GetParam());
  // The profile is replaced before the wait for the rifle, so the first shot is already timed by
  // the skill under test.
  bot->skill = skill;
  const auto* rifle = FindFirst<MainPlayer>()->GetComponent<ShootingBehaviour>();
  ASSERT_NE(rifle, nullptr);
  // Counting starts once the rifle is active and may shoot; frames spent before that are no part
  // of the reaction.
  ASSERT_TRUE(StepUntil([&] { return rifle->isActive && rifle->ShootingCondition(); }, 10.0));
  ASSERT_EQ(rifle->shootCount, 0);
  int frames = 0;
  // The comma expression adds a frame and yields false, so each check that finds no shot is
  // counted and the one that sees the shot is not.
  ASSERT_TRUE(StepUntil([&] { return rifle->shootCount > 0 || (++frames, false); }, 10.0));
  // The press, the hold while the scope comes up, the release; a late one waits longer.
  const int hold = autoplay::AutoplayBot::kHoldFrames;
  // For the expert, whose reaction is 0, the range runs from the hold alone to the hold plus its
  // late release frames and 4 frames of slack.
  EXPECT_GE(frames, skill.reactionFrames + hold);
  EXPECT_LE(frames, skill.reactionFrames + hold + skill.lateReleaseFrames + 4);
}

INSTANTIATE_TEST_SUITE_P(Skills, BotSkillScenarioTest,
                         ::testing::Values(BotSkill::Novice, BotSkill::Average, BotSkill::Expert));

}  // namespace
}  // namespace bp::test
