/*
 * Hands each object a slot index and a generation from one process-wide table, and recycles slots
 * after destruction. A liveness check compares the stored generation with the one in the id,
 * without touching the object's memory.
 */
#include "platform/engine/Object.h"

#include <vector>

namespace bp {
namespace {

// Slot generations: a slot's generation is odd while an object lives in it.
struct ObjectTable {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> freeSlots;
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() {
  ObjectTable& table = Table();
  if (table.freeSlots.empty()) {
    table.generations.push_back(0);
    id_.index = static_cast<std::uint32_t>(table.generations.size() - 1);
  } else {
    id_.index = table.freeSlots.back();
    table.freeSlots.pop_back();
  }
  // A new slot goes from 0 to 1. Destruction makes it 2 and reuse makes it 3, so an old id with
  // generation 1 no longer matches.
  id_.generation = ++table.generations[id_.index];
}

Object::~Object() {
  ObjectTable& table = Table();
  ++table.generations[id_.index];
  table.freeSlots.push_back(id_.index);
}

bool Object::IsAlive(ObjectId id) {
  const ObjectTable& table = Table();
  return id.generation != 0 && id.index < table.generations.size() &&
         table.generations[id.index] == id.generation;
}

}  // namespace bp
