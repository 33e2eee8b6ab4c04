#pragma once
// Cartoon gravestones that stand where an eliminated character sat. Each stands on the
// ground at its origin, no wider than a seat, with its carved face along +Z (the way the
// character faced: towards the bottle).

#include <vector>

#include "platform/engine/Instantiate.h"

namespace content {

void BuildRoundTombstone(bp::GameObject& root);
void BuildStoneCross(bp::GameObject& root);
void BuildFlowerMound(bp::GameObject& root);
void BuildLeaningSlab(bp::GameObject& root);

// Every gravestone, for the roster to draw from.
std::vector<bp::Template> GravestoneTemplates();

}  // namespace content
