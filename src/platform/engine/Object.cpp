/*
 * Gives each object a table slot, reusing freed ones first.
 */
#include "platform/engine/Object.h"

namespace bp {

Object::Object() {
  if (table_.freeSlots.empty()) {
    table_.generations.push_back(0);
    id_.index = static_cast<std::uint32_t>(table_.generations.size() - 1);
  } else {
    id_.index = table_.freeSlots.back();
    table_.freeSlots.pop_back();
  }
  id_.generation = ++table_.generations[id_.index];
}

Object::~Object() {
  // Generation 1 becomes 2 here and 3 on reuse, so old ids stay dead.
  ++table_.generations[id_.index];
  table_.freeSlots.push_back(id_.index);
}

}  // namespace bp
