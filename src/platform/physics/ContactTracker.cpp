/*
 * Compares the pairs touching after this step with those kept from the last one and queues the
 * differences as events, which Dispatch later hands to components. Update brings both lists into
 * one key order so that a single walk can compare them; Forget takes pairs out of the kept list
 * early and queues their exits itself. Events hold copies of their pairs, so they do not depend on
 * the list the next Update replaces.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletBridge.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace bp {
namespace {

// Bounds callbacks that keep causing new events; what is left after the last round stays queued
// for the next Dispatch.
constexpr int kMaxDispatchRounds = 8;

// The components that hear about `self`: its object's, then its body's object's.
std::vector<Ref<Component>> Listeners(const Collider& self) {
  std::vector<Ref<Component>> listeners;
  auto addAll = [&listeners](const GameObject& object) {
    for (const auto& component : object.Components()) listeners.emplace_back(component.get());
  };
  addAll(self.Owner());
  const Rigidbody* body = self.AttachedRigidbody();
  // When the body sits on the collider's own object, its components are already listed and must
  // not hear twice.
  if (body && &body->Owner() != &self.Owner()) addAll(body->Owner());
  return listeners;
}

Collision CollisionFor(const Collider& other, const ContactPair& pair, bool selfIsA) {
  Collision collision;
  collision.collider = const_cast<Collider*>(&other);
  collision.rigidbody = other.AttachedRigidbody();
  collision.contacts = pair.contacts;
  // Stored normals point towards a, and the velocity is that of b relative to a. With b as self
  // both flip, so each side sees normals towards itself and the other's velocity relative to its
  // own.
  const float sign = selfIsA ? 1.0f : -1.0f;
  for (ContactPoint& contact : collision.contacts) contact.normal *= sign;
  collision.relativeVelocity = pair.velocityOfBRelativeToA * sign;
  return collision;
}

void Notify(Collider& self, Collider& other, const ContactPair& pair, bool selfIsA, bool enter) {
  const std::vector<Ref<Component>> listeners = Listeners(self);
  auto each = [&listeners](auto&& call) {
    for (const Ref<Component>& ref : listeners) {
      // Checked again before each call, since an earlier callback may have destroyed or disabled
      // this listener.
      if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) call(*c);
    }
  };
  if (pair.trigger) {
    each([&](Component& c) { enter ? c.OnTriggerEnter(other) : c.OnTriggerExit(other); });
    return;
  }
  const Collision collision = CollisionFor(other, pair, selfIsA);
  each([&](Component& c) { enter ? c.OnCollisionEnter(collision) : c.OnCollisionExit(collision); });
}

}  // namespace

void ContactPair::Normalise() {
  // Joins 7 and 3 become 3 and 7; the normals and the velocity depend on which side is a, so they
  // turn with the swap.
  if (joinB < joinA) {
    std::swap(a, b);
    std::swap(joinA, joinB);
    for (ContactPoint& contact : contacts) contact.normal = -contact.normal;
    velocityOfBRelativeToA = -velocityOfBRelativeToA;
  }
}

bool ContactPair::KeyBefore(const ContactPair& other) const {
  return std::tie(joinA, joinB) < std::tie(other.joinA, other.joinB);
}

void ContactTracker::Update(std::vector<ContactPair> touching) {
  for (ContactPair& pair : touching) pair.Normalise();
  std::sort(touching.begin(), touching.end(),
            [](const ContactPair& x, const ContactPair& y) { return x.KeyBefore(y); });
  // Repeats of a pair (several manifolds) become one pair with all the contacts.
  std::vector<ContactPair> merged;
  for (ContactPair& pair : touching) {
    if (!merged.empty() && merged.back().SameKey(pair)) {
      auto& contacts = merged.back().contacts;
      contacts.insert(contacts.end(), pair.contacts.begin(), pair.contacts.end());
    } else {
      merged.push_back(std::move(pair));
    }
  }
  // Both lists are sorted: one walk finds the exits and the enters.
  auto previous = current_.begin();
  for (const ContactPair& pair : merged) {
    // With (1,2) and (1,4) kept and (1,3) and (1,4) now touching, (1,2) sorts before (1,3) and
    // exits, (1,3) enters, and (1,4) matches and stays silent.
    while (previous != current_.end() && previous->KeyBefore(pair)) {
      queue_.push_back({*previous++, false});
    }
    if (previous != current_.end() && previous->SameKey(pair)) {
      ++previous;
    } else {
      queue_.push_back({pair, true});
    }
  }
  for (; previous != current_.end(); ++previous) queue_.push_back({*previous, false});
  current_ = std::move(merged);
}

void ContactTracker::Forget(const Collider& collider) {
  const std::uint64_t join = collider.State().joinOrder;
  // Erasing here keeps the next Update from queueing the same exit again.
  std::erase_if(current_, [this, join](const ContactPair& pair) {
    if (pair.joinA != join && pair.joinB != join) return false;
    queue_.push_back({pair, false});
    return true;
  });
}

void ContactTracker::Dispatch() {
  for (int round = 0; round < kMaxDispatchRounds && !queue_.empty(); ++round) {
    const std::vector<Event> events = std::move(queue_);
    // Gives the moved-from queue a defined, empty state before callbacks add to it.
    queue_.clear();
    for (const Event& event : events) Deliver(event);
  }
}

void ContactTracker::Deliver(const Event& event) const {
  Collider* a = event.pair.a.Get();
  Collider* b = event.pair.b.Get();
  if (!a || !b) return;
  Notify(*a, *b, event.pair, true, event.enter);
  // The first side's callbacks may have destroyed the second.
  if (event.pair.a.Get() && event.pair.b.Get()) Notify(*b, *a, event.pair, false, event.enter);
}

}  // namespace bp
