#pragma once
// The game's random streams, one per purpose. Play decides the game; cosmetic effects and
// the local ad network draw from streams of their own, seeded from the same seed, so that a
// change of looks or of ad timing never changes seeded play. A scripted source lets tests
// decide each draw. Integer ranges are min inclusive, max exclusive; float ranges are closed.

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

// What a draw is for. Anything that can change the game's course is play, even when it
// also shows (a character's animation moves the limbs that bullets hit).
enum class RandomStream {
  Play,
  Cosmetic,  // particles, colours, gravestones, sound variants
  Ads,       // the local ad network's fills and failures
  Choices,   // the autoplay bot's choices among the economy's offers, as a player's own
};

// The draws of one stream. Hold one no longer than a call: Seed and SetSource replace the
// streams' sources.
class RandomDraws {
 public:
  explicit RandomDraws(RandomSource& source) : source_(&source) {}
  // Uniform integer in [min, maxExclusive); returns min when the range is empty.
  int Range(int min, int maxExclusive) const;
  // Uniform float in [min, max].
  float Range(float min, float max) const;
  // Uniform float in [0, 1].
  float Value() const;
  // A uniform point inside the unit circle.
  Vec2 InsideUnitCircle() const;

 private:
  RandomSource* source_;
};

class Random {
 public:
  static RandomDraws Play() { return RandomDraws(Source(RandomStream::Play)); }
  static RandomDraws Cosmetic() { return RandomDraws(Source(RandomStream::Cosmetic)); }
  static RandomDraws Ads() { return RandomDraws(Source(RandomStream::Ads)); }
  static RandomDraws Choices() { return RandomDraws(Source(RandomStream::Choices)); }

  // Draws of the play stream.
  static int Range(int min, int maxExclusive) { return Play().Range(min, maxExclusive); }
  static float Range(float min, float max) { return Play().Range(min, max); }
  static float Value() { return Play().Value(); }
  static Vec2 InsideUnitCircle() { return Play().InsideUnitCircle(); }

  // Seeds every stream from the one seed: play with the seed itself, each other stream
  // with the seed mixed with a constant of its own.
  static void Seed(std::uint64_t seed);
  // Replaces one stream's source; the others keep theirs.
  static void SetSource(std::shared_ptr<RandomSource> source,
                        RandomStream stream = RandomStream::Play);
  static RandomSource& Source(RandomStream stream = RandomStream::Play);
};

}  // namespace bp
