#pragma once
// The outfit catalogue, in unlock order: outfit i sits at position i with index i; position
// 0 is the starting outfit.

#include <memory>
#include <vector>

#include "core/ComponentSingleton.h"
#include "progress/Outfit.h"

class OutfitContainer final : public Core::Utils::tamsel::ComponentSingleton<OutfitContainer> {
 public:
  std::vector<std::shared_ptr<const Outfit>> outfits;

  int OutfitCount() const { return static_cast<int>(outfits.size()); }
  // The last outfit for any index at or beyond the last position, otherwise the outfit with
  // that index; null when there is none.
  const Outfit* GetItemOfIndex(int i) const;
};
