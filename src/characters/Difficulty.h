#pragma once
// The five difficulty tiers an AI opponent draws from, and the weights it draws with. A
// tier gives the opponent's running-speed range and how much it takes off the hit
// probabilities of its shot plan.

#include <array>
#include <span>
#include <string>

struct Difficulty {
  std::string name;
  float minMovementSpeed = 3.0f;  // units per second
  float maxMovementSpeed = 3.0f;  // units per second, at least the minimum
  float probabilityAdjuster = 0;  // percent taken off every hit probability, 0 to 100
};

// Beginner, easy, medium, hard, legendary.
inline constexpr std::size_t kDifficultyCount = 5;
using DifficultyWeights = std::array<int, kDifficultyCount>;

// A weighted draw among `difficulties` by percentages that sum to 100 with the non-zero
// ones adjacent; a draw above every accumulated weight falls back to the hard tier.
const Difficulty& GetDifficulty(std::span<const Difficulty> difficulties,
                                const DifficultyWeights& weights);

// The weights an opponent of seat `index` draws with in tournament `gamesWon`.
DifficultyWeights DifficultyWeightsFor(int gamesWon, int index);

// Whoever holds the round's difficulty records (the game manager) draws for the opponents,
// provided through Core::Provided.
class IDifficultySource {
 public:
  virtual const Difficulty& GetDifficulty(const DifficultyWeights& weights) const = 0;

 protected:
  ~IDifficultySource() = default;
};
