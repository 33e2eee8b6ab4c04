/*
 * Reads the upgrade prices of the props from a data file and checks them while reading. Entries
 * may come in any order, since prices are stored by prop type, but a type may appear only once and
 * none may be absent. Within an entry the order of the prices is kept.
 */
#include "tournament/PartyHouseData.h"

#include <string>

#include "core/PlayableRanges.h"

PropCosts LoadPropCosts(const content::DataFile& file, int maxLevel) {
  PropCosts costs;
  std::array<bool, kPropTypeCount> seen{};
  const content::DataEntry root = file.Root();
  for (const content::DataEntry& entry : root.Array("props")) {
    const std::string name = entry.String("type");
    const auto type = PropTypeNamed(name);
    // Fail must not return: the next line dereferences `type`.
    if (!type) entry.Fail("type", "names \"" + name + "\", which is no prop type");
    const auto index = static_cast<std::size_t>(*type);
    if (seen[index]) entry.Fail("type", "repeats \"" + name + "\" of another entry");
    seen[index] = true;
    const std::vector<content::DataEntry> prices = entry.Array("costs", 1);
    // One price per upgrade: with maxLevel 3, three prices pass and a fourth fails.
    if (prices.size() > static_cast<std::size_t>(maxLevel)) {
      entry.Fail("costs", "holds " + std::to_string(prices.size()) +
                              " prices; the room has models for " + std::to_string(maxLevel) +
                              " upgrades");
    }
    for (const content::DataEntry& price : prices) {
      const int cost = price.AsInt();
      if (cost < 0) price.Fail("", "is a price below 0");
      // Both ends are allowed: 0 and kMostMoney itself are valid prices.
      if (cost > content::kMostMoney) {
        price.Fail("", "is a price above " + std::to_string(content::kMostMoney));
      }
      costs[index].push_back(cost);
    }
  }
  // Runs after the whole array is read, as only then is a missing type certain.
  for (int i = 0; i < kPropTypeCount; ++i) {
    if (!seen[static_cast<std::size_t>(i)]) {
      root.Fail("props", std::string("lacks the prop type ") + ToString(static_cast<PropType>(i)));
    }
  }
  return costs;
}
