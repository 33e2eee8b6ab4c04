/*
 * Sends every draw of the static Random functions through one replaceable, process-wide source,
 * either a seeded generator or a scripted queue. Range, Value and InsideUnitCircle shape what the
 * source's Int and Unit return, so swapping the source affects all of them.
 */
#include "platform/engine/Random.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace bp {
namespace {

std::shared_ptr<RandomSource>& CurrentSource() {
  // Until Seed or SetSource is called, the seed comes from random_device, so runs are not
  // reproducible.
  static std::shared_ptr<RandomSource> source =
      std::make_shared<SeededRandomSource>(std::random_device{}());
  return source;
}

}  // namespace

int SeededRandomSource::Int(int min, int maxExclusive) {
  // The standard distribution includes both ends, hence the -1: (0, 3) draws 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

float SeededRandomSource::Unit() {
  // 24 random bits over 2^24 - 1 reaches both ends of [0, 1] exactly.
  const auto bits = static_cast<std::uint32_t>(engine_() >> 40);
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

ScriptedRandomSource& ScriptedRandomSource::PushInts(std::initializer_list<int> values) {
  ints_.insert(ints_.end(), values);
  return *this;
}

ScriptedRandomSource& ScriptedRandomSource::PushUnits(std::initializer_list<float> values) {
  units_.insert(units_.end(), values);
  return *this;
}

int ScriptedRandomSource::Int(int min, int maxExclusive) {
  if (ints_.empty()) throw std::logic_error("scripted random: no integer queued");
  // The value leaves the queue before the range check, so a rejected one is consumed too.
  const int value = ints_.front();
  ints_.pop_front();
  if (value < min || value >= maxExclusive) {
    throw std::logic_error("scripted random: " + std::to_string(value) + " is outside [" +
                           std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
  }
  return value;
}

float ScriptedRandomSource::Unit() {
  if (units_.empty()) throw std::logic_error("scripted random: no float queued");
  const float value = units_.front();
  units_.pop_front();
  return value;
}

int Random::Range(int min, int maxExclusive) {
  // An empty range draws nothing, so it neither advances the generator nor uses up a scripted
  // integer.
  if (maxExclusive <= min) return min;
  return Source().Int(min, maxExclusive);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Source().Unit();
}
float Random::Value() {
  return Source().Unit();
}

// Takes two unit draws, radius first. Scripted values 0.25 and 0.5 give radius 0.5 and angle pi,
// so about (-0.5, 0).
Vec2 Random::InsideUnitCircle() {
  // Radius from the square root keeps the density uniform over the disc.
  const float radius = std::sqrt(Value());
  const float angle = Value() * 2.0f * kPi;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::Seed(std::uint64_t seed) {
  SetSource(std::make_shared<SeededRandomSource>(seed));
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
  // Ignoring null keeps the pointer that Source() dereferences valid.
  if (source) CurrentSource() = std::move(source);
}

RandomSource& Random::Source() {
  return *CurrentSource();
}

}  // namespace bp
