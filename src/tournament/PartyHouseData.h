#pragma once
// assets/data/props.json: the upgrade prices of every party-house prop type, costs[L] being
// the price of upgrading from level L; their count is the type's maximum level. Every type
// appears once, with 1 to `maxLevel` prices, none below 0. A bad entry throws
// content::DataError naming the file, the entry and the field.

#include <array>
#include <vector>

#include "core/DataFile.h"
#include "core/PropType.h"

using PropCosts = std::array<std::vector<int>, kPropTypeCount>;

// `maxLevel`: the room has a model for each level up to it.
PropCosts LoadPropCosts(const content::DataFile& file, int maxLevel);
