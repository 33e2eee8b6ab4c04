/*
 * Looks up outfits in the catalogue and grants the first one on start. The catalogue holds only
 * the outfits themselves; whether one is unlocked or claimed is read from and written to the saved
 * progress.
 */
#include "progress/OutfitContainer.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "progress/GameDataX.h"

using Progress = GameDataX::OutfitProgress;

void OutfitContainer::OnStart() {
  GrantStartingOutfit();
}

const Outfit* OutfitContainer::GetItemOfIndex(int i) const {
  if (outfits.empty()) return nullptr;
  // With 5 outfits, 4 and above return the last by position; lower values are matched by the index
  // field, so a negative one normally finds nothing.
  if (i >= OutfitCount() - 1) return outfits.back().get();
  for (const auto& outfit : outfits) {
    if (outfit->index == i) return outfit.get();
  }
  return nullptr;
}

const Outfit* OutfitContainer::GetItem(const std::string& name) const {
  for (const auto& outfit : outfits) {
    if (outfit->Name() == name) return outfit.get();
  }
  return nullptr;
}

std::vector<const Outfit*> OutfitContainer::GetAllUnlocked() const {
  std::vector<const Outfit*> unlocked;
  for (const auto& outfit : outfits) {
    if (!Progress::IsOutfitUnlocked(*outfit)) continue;
    bp::Log::Info("{} was UNLOCKED", outfit->Name());
    unlocked.push_back(outfit.get());
  }
  std::stable_sort(unlocked.begin(), unlocked.end(),
                   [](const Outfit* a, const Outfit* b) { return a->index < b->index; });
  return unlocked;
}

void OutfitContainer::GrantStartingOutfit() const {
  const Outfit* first = GetFirst();
  // Once the outfit is unlocked, later starts stop here and leave a waiting notice for another
  // outfit alone.
  if (!first || Progress::IsOutfitUnlocked(*first)) return;
  Progress::SetOutfitUnlocked(*first);
  Progress::SetOutfitClaimed(*first);
  // Must follow SetOutfitUnlocked, which raises the notice.
  Progress::SetNewUnlockWaiting(false);
}
