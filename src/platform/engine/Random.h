#pragma once
// The one random source of the game. Seedable for reproducible runs; a scripted source
// lets tests decide each draw. Integer ranges are min inclusive, max exclusive; float
// ranges are closed.

#include <cstdint>
#include <deque>
#include <memory>
#include <random>

#include "platform/math/Math.h"

namespace bp {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // An integer in [min, maxExclusive); callers guarantee min < maxExclusive.
  virtual int Int(int min, int maxExclusive) = 0;
  // A float in [0, 1].
  virtual float Unit() = 0;
};

class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
  int Int(int min, int maxExclusive) override;
  float Unit() override;

 private:
  std::mt19937_64 engine_;
};

// Returns the queued values in order; a draw with nothing queued, or an integer outside
// the asked range, throws std::logic_error so the test that forgot it fails loudly.
class ScriptedRandomSource final : public RandomSource {
 public:
  ScriptedRandomSource& PushInts(std::initializer_list<int> values);
  ScriptedRandomSource& PushUnits(std::initializer_list<float> values);
  int Int(int min, int maxExclusive) override;
  float Unit() override;
  bool Exhausted() const { return ints_.empty() && units_.empty(); }

 private:
  std::deque<int> ints_;
  std::deque<float> units_;
};

class Random {
 public:
  // Uniform integer in [min, maxExclusive); returns min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Uniform float in [min, max].
  static float Range(float min, float max);
  // Uniform float in [0, 1].
  static float Value();
  // A uniform point inside the unit circle.
  static Vec2 InsideUnitCircle();

  static void Seed(std::uint64_t seed);
  static void SetSource(std::shared_ptr<RandomSource> source);
  static RandomSource& Source();
};

}  // namespace bp
