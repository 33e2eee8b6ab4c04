#pragma once
// A colour over [0, 1]: colour keys and alpha keys, each sorted by time, blended linearly
// between keys and held beyond the first and last.

#include <vector>

#include "platform/render/Color.h"

namespace bp {

struct ColorKey {
  Color color;
  float time;
};

struct AlphaKey {
  float alpha;
  float time;
};

class Gradient {
 public:
  Gradient() = default;
  // From one colour to another, alpha included.
  Gradient(Color start, Color end);

  void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  const std::vector<ColorKey>& ColorKeys() const { return colorKeys_; }
  const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys_; }

  Color Evaluate(float time) const;

 private:
  std::vector<ColorKey> colorKeys_{{Color::White(), 0.0f}};
  std::vector<AlphaKey> alphaKeys_{{1.0f, 0.0f}};
};

}  // namespace bp
