/*
 * Matches the outfit's own index field, with high indexes answered by the last outfit.
 */
#include "progress/OutfitContainer.h"

const Outfit* OutfitContainer::GetItemOfIndex(int i) const {
  if (outfits.empty()) return nullptr;
  if (i >= OutfitCount() - 1) return outfits.back().get();
  for (const auto& outfit : outfits) {
    if (outfit->index == i) return outfit.get();
  }
  return nullptr;
}
