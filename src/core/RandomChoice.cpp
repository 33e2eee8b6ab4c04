/*
 * Draws random integers with exclusions and indices by weight, all from bp::Random with half-open
 * ranges.
 */
#include "core/RandomChoice.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/Assert.h"

namespace Core::Utils::tamsel {

int RandomizationUtils::RandomIntegerExcept(int rangeMin, int rangeMax,
                                            std::span<const int> exclude) {
  std::vector<int> candidates;
  for (int value = rangeMin; value < rangeMax; ++value) candidates.push_back(value);
  for (int excluded : exclude) {
    if (auto it = std::find(candidates.begin(), candidates.end(), excluded);
        it != candidates.end()) {
      // Candidates are distinct, so a repeated or out-of-range exclusion removes nothing more.
      candidates.erase(it);
    }
  }
  // This 0 may lie outside the range, so callers cannot tell it from a drawn 0.
  if (candidates.empty()) return 0;
  if (candidates.size() == 1) return candidates.front();
  return ListExtensions::GetRandom(candidates);
}

int RandomizationUtils::RandomExcept(int min, int max, int exclude) {
  BP_ASSERT(max - min > 1 || min != exclude, "the range holds another value than the excluded one");
  int value = bp::Random::Range(min, max);
  while (value == exclude) value = bp::Random::Range(min, max);
  return value;
}

// Walks the list, giving each index its share of the weight still left. For {2, 3, 5}, index 0
// wins 2 of 10 draws, index 1 then 3 of 8 (3/10 overall), and index 2 takes the remaining half.
int ArrayUtils::RandomWeightedIndex(std::span<const int> weights) {
  BP_ASSERT(!weights.empty(), "weights to choose from");
  int remaining = std::accumulate(weights.begin(), weights.end(), 0);
  const int last = static_cast<int>(weights.size()) - 1;
  for (int i = 0; i < last; ++i) {
    const int weight = weights[static_cast<std::size_t>(i)];
    if (bp::Random::Range(0, remaining) < weight) return i;
    remaining -= weight;
  }
  return last;
}

}  // namespace Core::Utils::tamsel
