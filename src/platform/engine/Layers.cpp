/*
 * Translates between layer names, indices and bit masks through one process-wide table of names.
 * An empty entry marks an unnamed layer. Lookups scan upward from 0, so a name given to two layers
 * resolves to the lower one.
 */
#include "platform/engine/Layers.h"

namespace bp {
namespace {

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n{};
    n[Layers::kDefault] = "Default";
    n[1] = "TransparentFX";
    n[Layers::kIgnoreRaycast] = "Ignore Raycast";
    n[4] = "Water";
    n[Layers::kUI] = "UI";
    n[Layers::kPlayer] = "Player";
    n[Layers::kBullet] = "Bullet";
    n[Layers::kRagdoll] = "Ragdoll";
    n[Layers::kGround] = "Ground";
    return n;
  }();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i) {
    if (!names[i].empty() && names[i] == name) return i;
  }
  return -1;
}

// The view points into the table, so renaming that layer invalidates it.
std::string_view Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[layer];
}

void Layers::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    // "Water" and "UI" give bits 4 and 5, so 0x30. The -1 of an unknown name must not reach the
    // shift, where it would be undefined.
    if (const int layer = Layers::NameToLayer(name); layer >= 0) mask.bits |= 1u << layer;
  }
  return mask;
}

}  // namespace bp
