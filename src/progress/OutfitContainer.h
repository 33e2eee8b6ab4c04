#pragma once
// The outfit catalogue, in unlock order: outfit i sits at position i with index i; position
// 0 is the starting outfit, unlocked, claimed and worn from the first start.

#include <memory>
#include <string>
#include <vector>

#include "core/ComponentSingleton.h"
#include "progress/Outfit.h"

class OutfitContainer final : public Core::Utils::tamsel::ComponentSingleton<OutfitContainer> {
 public:
  // The catalogue is set with the scene, after creation: the starting outfit is granted
  // before the first frame.
  void OnStart() override;

  std::vector<std::shared_ptr<const Outfit>> outfits;

  int OutfitCount() const { return static_cast<int>(outfits.size()); }
  // The last outfit for any index at or beyond the last position, otherwise the outfit with
  // that index; null when there is none.
  const Outfit* GetItemOfIndex(int i) const;
  // The first outfit of that name, or null.
  const Outfit* GetItem(const std::string& name) const;
  const Outfit* GetFirst() const { return outfits.empty() ? nullptr : outfits.front().get(); }
  // The unlocked outfits by index.
  std::vector<const Outfit*> GetAllUnlocked() const;
  // A fresh game wears outfit 0: unlocked, claimed, and no new-unlock notice for it.
  void GrantStartingOutfit() const;
};
