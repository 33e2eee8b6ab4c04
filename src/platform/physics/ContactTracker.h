#pragma once
// Turns the touching pairs of each step into enter and exit callbacks.
//
// The world hands over the pairs found after a step, de-duplicated. Pairs new since the
// last step enter, pairs gone exit; both sides hear it: the components of each
// collider's object, and of its body's object when the collider sits on a child. A
// collider leaving the world ends its pairs: the exits are queued and delivered with the
// next dispatch, to whichever sides are still alive by then (a destroyed collider gets
// no callbacks, and none about it reach others). Callbacks may create, disable or destroy
// anything: the events are gathered first and walked as a copy.

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/physics/PhysicsTypes.h"

namespace bp {

// Two colliders touching in one step; contact normals point towards `a`. A side is named
// by when it joined the world, not by its object id: ids come from one process-wide table
// whose free slots earlier runs leave behind, so ordering by them would let a second run
// in the same process hear its contacts in another order.
struct ContactPair {
  Ref<Collider> a;
  Ref<Collider> b;
  std::uint64_t joinA = 0;
  std::uint64_t joinB = 0;
  bool trigger = false;
  std::vector<ContactPoint> contacts;
  Vec3 velocityOfBRelativeToA{0.0f};

  // Orders the two sides so that the same pair always has the same key.
  void Normalise();
  bool SameKey(const ContactPair& other) const {
    return joinA == other.joinA && joinB == other.joinB;
  }
  bool KeyBefore(const ContactPair& other) const;
};

class ContactTracker {
 public:
  // This step's touching pairs, in any order, possibly repeated.
  void Update(std::vector<ContactPair> touching);
  // The collider left the world: its pairs end.
  void Forget(const Collider& collider);
  // Delivers the queued events, and any queued while delivering.
  void Dispatch();

  std::size_t PairCount() const { return current_.size(); }

 private:
  struct Event {
    ContactPair pair;
    bool enter;
  };
  void Deliver(const Event& event) const;

  std::vector<ContactPair> current_;  // sorted by key
  std::vector<Event> queue_;
};

}  // namespace bp
