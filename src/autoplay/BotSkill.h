#pragma once
// How well the autoplay bot plays. The expert is the machine the headless runs have always
// used (instant, small aim error); the novice and the average player react late, aim worse
// at targets that cross the view quickly, sometimes let go late and sometimes miss a dodge,
// so that balancing runs can ask how hard the game is for a person.

#include <optional>
#include <string_view>

namespace autoplay {

enum class BotSkill { Novice, Average, Expert };

struct SkillProfile {
  // Frames between a target or a warning showing and the bot answering it.
  int reactionFrames = 0;
  // Degrees either way the aim may be off at a still target...
  float aimError = 0.0f;
  // ...and the degrees more per degree a second the target crosses the view.
  float aimErrorPerCrossing = 0.0f;
  // Chance that a shot is let go this many frames late, the aim held still meanwhile.
  float lateReleaseChance = 0.0f;
  int lateReleaseFrames = 0;
  // Chance that a warned shot is not dodged at all.
  float missedDodgeChance = 0.0f;

  // The aim error, either way, at a target crossing the view at `degreesPerSecond`.
  float AimErrorAt(float degreesPerSecond) const {
    return aimError + aimErrorPerCrossing * degreesPerSecond;
  }
};

const SkillProfile& ProfileOf(BotSkill skill);

// "novice", "average" or "expert"; nothing for anything else.
std::optional<BotSkill> ParseBotSkill(std::string_view name);
std::string_view NameOf(BotSkill skill);

}  // namespace autoplay
