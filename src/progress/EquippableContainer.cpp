/*
 * Joins the three item lists into one and writes items out as text sorted by name.
 */
#include "progress/EquippableContainer.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Market {

std::vector<Equippable::ItemPtr> EquippableContainer::GetAll() const {
  std::vector<Equippable::ItemPtr> all(Hairs.begin(), Hairs.end());
  all.insert(all.end(), Shades.begin(), Shades.end());
  all.insert(all.end(), Clothes.begin(), Clothes.end());
  return all;
}

std::string EquippableContainer::DumpItems(std::vector<Equippable::ItemPtr> items) {
  // Nulls go first, since the sort and the loop dereference each item; `items` is a copy, so the
  // container keeps its lists.
  std::erase(items, nullptr);
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a->Name < b->Name; });
  std::string dump = "\n";
  for (const auto& item : items) dump += item->ID + "    " + item->Name + "\n";
  bp::Log::Info("{}", dump);
  return dump;
}

}  // namespace Market
