/*
 * Chooses how strong an AI opponent is in two steps: DifficultyWeightsFor looks up percentages by
 * tournaments won and seat, and GetDifficulty draws one tier with them. The returned tier is a
 * reference into the caller's span, which has to outlive its use.
 */
#include "characters/Difficulty.h"

#include <cassert>

#include "platform/engine/Random.h"

namespace {

constexpr std::size_t kHard = 3;

// Rows must stay in ascending order of upToGamesWon, because the first one that fits is taken: 4
// and 5 games won both use the row marked 5.
struct WeightRow {
  int upToGamesWon;  // the row serves tournaments up to this one
  std::array<DifficultyWeights, 4> bySeatGroup;
};

// clang-format off
constexpr WeightRow kWeightRows[] = {
    {0,  {{{50, 50, 0, 0, 0}, {50, 50, 0, 0, 0}, {50, 50, 0, 0, 0}, {50, 50, 0, 0, 0}}}},
    {1,  {{{0, 0, 100, 0, 0}, {0, 50, 50, 0, 0}, {0, 50, 50, 0, 0}, {0, 50, 50, 0, 0}}}},
    {2,  {{{0, 0, 100, 0, 0}, {0, 0, 100, 0, 0}, {0, 50, 50, 0, 0}, {0, 50, 50, 0, 0}}}},
    {3,  {{{0, 0, 50, 50, 0}, {0, 0, 50, 50, 0}, {0, 0, 50, 50, 0}, {0, 0, 50, 50, 0}}}},
    {5,  {{{0, 0, 0, 100, 0}, {0, 0, 50, 50, 0}, {0, 0, 50, 50, 0}, {0, 0, 50, 50, 0}}}},
    {6,  {{{0, 0, 0, 100, 0}, {0, 0, 0, 100, 0}, {0, 0, 50, 50, 0}, {0, 0, 50, 50, 0}}}},
    {8,  {{{0, 0, 100, 0, 0}, {0, 0, 0, 50, 50}, {0, 0, 0, 50, 50}, {0, 0, 0, 50, 50}}}},
    {9,  {{{0, 0, 100, 0, 0}, {0, 0, 0, 0, 100}, {0, 0, 0, 50, 50}, {0, 0, 0, 50, 50}}}},
    {12, {{{0, 0, 100, 0, 0}, {0, 0, 0, 100, 0}, {0, 0, 0, 50, 50}, {0, 0, 0, 50, 50}}}},
    {13, {{{0, 0, 100, 0, 0}, {0, 0, 0, 100, 0}, {0, 0, 0, 0, 100}, {0, 0, 0, 50, 50}}}},
};
// Serves 14 games won and more; its -1 is never compared.
constexpr WeightRow kLastRow =
    {-1, {{{0, 0, 0, 0, 100}, {0, 0, 0, 50, 50}, {0, 0, 0, 50, 50}, {0, 0, 0, 50, 50}}}};
// clang-format on

}  // namespace

const Difficulty& GetDifficulty(std::span<const Difficulty> difficulties,
                                const DifficultyWeights& weights) {
  assert(difficulties.size() == kDifficultyCount && "the game holds exactly five tiers");
  DifficultyWeights accumulated = weights;
  for (std::size_t i = 1; i < difficulties.size(); ++i) {
    // Zero weights stay zero and can't match, as draws start at 1. {0, 50, 50, 0, 0} becomes {0,
    // 50, 100, 0, 0}: a draw of 50 gives tier 1, 51 gives tier 2. A zero between two weights would
    // restart the sum.
    if (accumulated[i] != 0) accumulated[i] += accumulated[i - 1];
  }
  const int r = bp::Random::Range(1, 100);
  for (std::size_t i = 0; i < difficulties.size(); ++i) {
    if (r <= accumulated[i]) return difficulties[i];
  }
  return difficulties[kHard];
}

DifficultyWeights DifficultyWeightsFor(int gamesWon, int index) {
  // Seats 1, 5 and 9 share a group, 2 and 6, and so on.
  const int group = (((index - 1) % 4) + 4) % 4;
  for (const WeightRow& row : kWeightRows) {
    if (gamesWon <= row.upToGamesWon) return row.bySeatGroup[static_cast<std::size_t>(group)];
  }
  return kLastRow.bySeatGroup[static_cast<std::size_t>(group)];
}
