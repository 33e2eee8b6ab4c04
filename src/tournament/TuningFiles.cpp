/*
 * Turns the tournament's data files into checked values: difficulty tiers, level-end rewards and
 * power-ups. Each loader walks its array in file order, checks a field as it reads it and returns
 * only when the whole file has passed. A failed check goes through Fail, which throws, so a caller
 * gets complete data or an exception and never a partly filled result.
 */
#include "tournament/TuningFiles.h"

#include "core/PlayableRanges.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// The order is part of the data's contract: LoadDifficulties compares entry i with name i, so a
// tier's index tells its difficulty.
constexpr std::array<std::string_view, kDifficultyCount> kTierNames = {"beginner", "easy", "medium",
                                                                       "hard", "legendary"};

float Percentage(const content::DataEntry& entry, const std::string& field) {
  const float value = entry.Float(field);
  // Both ends are allowed: 0 and 100 pass, 100.5 fails.
  if (value < 0.0f || value > 100.0f) entry.Fail(field, "must lie between 0 and 100");
  return value;
}

}  // namespace

std::vector<Difficulty> LoadDifficulties(const content::DataFile& file) {
  const content::DataEntry root = file.Root();
  const std::vector<content::DataEntry> entries = root.Array("difficulties");
  // Checked before the loop, because kTierNames is indexed with the entry's position and has just
  // kDifficultyCount names.
  if (entries.size() != kDifficultyCount) {
    root.Fail("difficulties", "must hold exactly five tiers, beginner to legendary; it holds " +
                                  std::to_string(entries.size()));
  }
  std::vector<Difficulty> tiers;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const content::DataEntry& entry = entries[i];
    Difficulty tier;
    tier.name = entry.String("name");
    // A right name in the wrong place fails too: "easy" as the first entry is refused, because
    // "beginner" belongs there.
    if (tier.name != kTierNames[i]) {
      entry.Fail("name", "must be \"" + std::string(kTierNames[i]) + "\" at this position");
    }
    const content::FloatRange speed = entry.Range("movementSpeed", content::kRunnerSpeeds, "m/s");
    tier.minMovementSpeed = speed.min;
    tier.maxMovementSpeed = speed.max;
    tier.probabilityAdjuster = Percentage(entry, "probabilityAdjuster");
    tiers.push_back(std::move(tier));
  }
  return tiers;
}

std::vector<LevelEndReward> LoadRewards(const content::DataFile& file) {
  std::vector<LevelEndReward> rewards;
  for (const content::DataEntry& entry : file.Root().Array("rewards", 1)) {
    LevelEndReward reward;
    // The outfit is optional. Without the field the reward keeps the default of LevelEndReward; a
    // written value must be 0 or more, so a file cannot spell out "no outfit" as a negative
    // number.
    if (entry.Has("outfit")) {
      reward.outfit = entry.Int("outfit");
      if (reward.outfit < 0) entry.Fail("outfit", "must be an outfit's catalogue index");
    }
    reward.outfitProgressionPercentage = Percentage(entry, "outfitProgressionPercentage");
    reward.moneyAmount = entry.Int("moneyAmount");
    if (reward.moneyAmount < 0) entry.Fail("moneyAmount", "must not be negative");
    // The limit itself is still accepted; only a larger amount fails.
    if (reward.moneyAmount > content::kMostMoney) {
      entry.Fail("moneyAmount", "must not exceed " + std::to_string(content::kMostMoney));
    }
    rewards.push_back(reward);
  }
  return rewards;
}

namespace {

BasePlayer::State UsageState(const content::DataEntry& entry) {
  const std::string state = entry.String("usageState");
  if (state == "Running") return BasePlayer::State::Running;
  if (state == "Hitting") return BasePlayer::State::Hitting;
  // No return follows, because Fail does not come back. A new state needs its own test above this
  // line.
  entry.Fail("usageState", "must be \"Running\" or \"Hitting\"");
}

}  // namespace

PowerUps LoadPowerUps(const content::DataFile& file) {
  const content::DataEntry root = file.Root();
  const std::vector<content::DataEntry> entries = root.Array("powerUps");
  // Two entries and no effect twice together prove that both effects are present: two "Shield"
  // entries pass this count but fail at the second one's duplicate test.
  if (entries.size() != 2) root.Fail("powerUps", "must hold the shield and infinite ammunition");
  PowerUps powerUps;
  bool seen[2] = {false, false};
  for (const content::DataEntry& entry : entries) {
    const std::string effect = entry.String("effect");
    // Shield is only the starting value; the tests below change it or refuse the entry, so an
    // unknown effect does not slip through as a shield.
    PowerUp powerUp{UsageState(entry), PowerUp::Effect::Shield};
    if (effect == "InfiniteAmmo") {
      powerUp.effect = PowerUp::Effect::InfiniteAmmo;
    } else if (effect != "Shield") {
      entry.Fail("effect", "must be \"Shield\" or \"InfiniteAmmo\"");
    }
    // The effect's numeric value is the index into seen, so the two effects must have the values 0
    // and 1. A third effect needs a larger array and a new count above.
    const auto slot = static_cast<std::size_t>(powerUp.effect);
    if (seen[slot]) entry.Fail("effect", "names an effect a second time");
    seen[slot] = true;
    (powerUp.effect == PowerUp::Effect::Shield ? powerUps.shield : powerUps.infiniteAmmo) = powerUp;
  }
  return powerUps;
}
