/*
 * Evaluates a gradient by finding the two keys around a time and blending them. SetKeys sorts both
 * lists, an order the search in Sample relies on. Evaluate samples colour and alpha separately, so
 * their keys may differ in number and time.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace bp {
namespace {

// Blends the value of sorted keys at `time`; `value` reads a key, `mix` blends two values.
template <typename Key, typename Value, typename Read, typename Mix>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Read value, Mix mix) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return value(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // When two keys share a time, that exact time gives the earlier key and later times blend from
    // the last one, making a hard step.
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      // Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
      const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
      return mix(value(keys[i - 1]), value(keys[i]), t);
    }
  }
  return value(keys.back());
}

}  // namespace

Gradient::Gradient(Color start, Color end) {
  SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  std::ranges::sort(colorKeys, {}, &ColorKey::time);
  std::ranges::sort(alphaKeys, {}, &AlphaKey::time);
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const Color rgb = Sample(
      colorKeys_, time, Color::White(), [](const ColorKey& k) { return k.color; },
      [](Color a, Color b, float t) { return Lerp(a, b, t); });
  const float alpha = Sample(
      alphaKeys_, time, 1.0f, [](const AlphaKey& k) { return k.alpha; },
      [](float a, float b, float t) { return bp::Lerp(a, b, t); });
  // Replaces any alpha carried by the colour keys.
  return rgb.WithAlpha(alpha);
}

}  // namespace bp
