/*
 * Keeps the three fixed skill profiles and translates between a skill, its profile and its name.
 */
#include "autoplay/BotSkill.h"

#include <array>
#include <utility>

namespace autoplay {

namespace {

// A person needs a quarter to half a second to see and answer; their aim suffers most on
// runners that cross the scope.
constexpr SkillProfile kNovice{.reactionFrames = 27,
                               .aimError = 4.0f,
                               .aimErrorPerCrossing = 0.12f,
                               .lateReleaseChance = 0.3f,
                               .lateReleaseFrames = 9,
                               .missedDodgeChance = 0.4f};
// For a runner crossing at 20 degrees a second the error is 3 + 0.06 * 20 = 4.2 degrees either
// way, against 6.4 for the novice and 2.5 for the expert.
constexpr SkillProfile kAverage{.reactionFrames = 16,
                                .aimError = 3.0f,
                                .aimErrorPerCrossing = 0.06f,
                                .lateReleaseChance = 0.15f,
                                .lateReleaseFrames = 6,
                                .missedDodgeChance = 0.2f};
// The fields left out stay 0: no reaction wait, no late release, no missed dodge, and an error
// that does not grow with crossing speed.
constexpr SkillProfile kExpert{.aimError = 2.5f};

constexpr std::array<std::pair<std::string_view, BotSkill>, 3> kNames{
    {{"novice", BotSkill::Novice}, {"average", BotSkill::Average}, {"expert", BotSkill::Expert}}};

}  // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it.
const SkillProfile& ProfileOf(BotSkill skill) {
  switch (skill) {
    case BotSkill::Novice:
      return kNovice;
    case BotSkill::Average:
      return kAverage;
    case BotSkill::Expert:
      break;
  }
  return kExpert;
}

std::optional<BotSkill> ParseBotSkill(std::string_view name) {
  for (const auto& [text, skill] : kNames) {
    // The match is exact, so "Novice" with a capital gives nothing.
    if (text == name) return skill;
  }
  return std::nullopt;
}

std::string_view NameOf(BotSkill skill) {
  for (const auto& [text, named] : kNames) {
    if (named == skill) return text;
  }
  return "expert";
}

}  // namespace autoplay
