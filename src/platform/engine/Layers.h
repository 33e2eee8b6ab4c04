#pragma once
// 32 named layers, shared by physics masks and UI hit testing.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bp {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;
  static constexpr int kPlayer = 6;
  static constexpr int kBullet = 7;
  static constexpr int kRagdoll = 8;
  static constexpr int kGround = 9;

  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  static std::string_view LayerToName(int layer);
  static void SetName(int layer, std::string name);
};

// A set of layers as bits.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Of(int layer) { return {1u << layer}; }
  // Unknown names are left out.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (bits >> layer) & 1u;
  }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
};

}  // namespace bp
