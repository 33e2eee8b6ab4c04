/*
 * Turns item names into fixed IDs by hashing, and gathers the separately made parts into one
 * catalogue on first use.
 */
#include "content/characters/EquipmentCatalogue.h"

#include <fmt/format.h>

#include <cstdint>

namespace content {

namespace {

std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash) {
  for (const char c : text) {
    // The cast keeps a negative char from sign-extending over the hash's upper bits, which would
    // make IDs differ between platforms.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

}  // namespace

std::string StableID(std::string_view name) {
  std::uint64_t high = Fnv1a(name, 0xcbf29ce484222325ULL);
  // Seeded from the first hash, so the two halves differ.
  std::uint64_t low = Fnv1a(name, high ^ 0x9e3779b97f4a7c15ULL);
  // Version 5 (name-based) and the RFC 4122 variant.
  high = (high & ~0xF000ULL) | 0x5000ULL;
  low = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                     high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFULL);
}

const EquipmentCatalogue& Catalogue() {
  static const EquipmentCatalogue catalogue{MakeHairStyles(), MakeShades(), MakeClothesSets(),
                                            MakeDefaultClothes(), MakeFootballKits()};
  return catalogue;
}

}  // namespace content
