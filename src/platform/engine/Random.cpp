#include "platform/engine/Random.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace bp {
namespace {

constexpr int kRandomStreamCount = static_cast<int>(RandomStream::Choices) + 1;
using Sources = std::array<std::shared_ptr<RandomSource>, kRandomStreamCount>;

// SplitMix64's finaliser: nearby seeds give unrelated streams.
std::uint64_t Mix(std::uint64_t value) {
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}

// Play keeps the seed as it is, so the game's own draws stay those of the seed.
std::uint64_t StreamSeed(std::uint64_t seed, RandomStream stream) {
  constexpr std::uint64_t kStreamConstant = 0x9E3779B97F4A7C15ULL;
  const auto index = static_cast<std::uint64_t>(stream);
  return index == 0 ? seed : Mix(seed + kStreamConstant * index);
}

Sources SeededSources(std::uint64_t seed) {
  Sources sources;
  for (int i = 0; i < kRandomStreamCount; ++i) {
    sources[static_cast<std::size_t>(i)] =
        std::make_shared<SeededRandomSource>(StreamSeed(seed, static_cast<RandomStream>(i)));
  }
  return sources;
}

Sources& CurrentSources() {
  static Sources sources = SeededSources(std::random_device{}());
  return sources;
}

}  // namespace

// libstdc++'s uniform_int_distribution over a 64-bit engine (Lemire's multiply and reject),
// written out: the standard libraries draw differently, and the browser build's libc++
// must play the seed as the native game does.
int SeededRandomSource::Int(int min, int maxExclusive) {
  __extension__ using Wide = unsigned __int128;
  const std::uint64_t range =
      static_cast<std::uint64_t>(maxExclusive - 1) - static_cast<std::uint64_t>(min) + 1;
  Wide product = Wide(engine_()) * range;
  auto low = static_cast<std::uint64_t>(product);
  if (low < range) {
    const std::uint64_t threshold = -range % range;
    while (low < threshold) {
      product = Wide(engine_()) * range;
      low = static_cast<std::uint64_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::uint64_t>(product >> 64) +
                          static_cast<std::uint64_t>(min));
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

int RandomDraws::Range(int min, int maxExclusive) const {
  if (maxExclusive <= min) return min;
  return source_->Int(min, maxExclusive);
}

float RandomDraws::Range(float min, float max) const {
  return min + (max - min) * source_->Unit();
}

float RandomDraws::Value() const {
  return source_->Unit();
}

Vec2 RandomDraws::InsideUnitCircle() const {
  // Radius from the square root keeps the density uniform over the disc.
  const float radius = std::sqrt(Value());
  const float angle = Value() * 2.0f * kPi;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::Seed(std::uint64_t seed) {
  CurrentSources() = SeededSources(seed);
}

void Random::SetSource(std::shared_ptr<RandomSource> source, RandomStream stream) {
  if (source) CurrentSources()[static_cast<std::size_t>(stream)] = std::move(source);
}

RandomSource& Random::Source(RandomStream stream) {
  return *CurrentSources()[static_cast<std::size_t>(stream)];
}

}  // namespace bp
