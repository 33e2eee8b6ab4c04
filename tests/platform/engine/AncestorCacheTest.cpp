/*
 * Checks that a cache of the marked ancestors of an object never answers from an outdated
 * hierarchy. The fixture builds two small branches, and Answer turns what the cache returns for
 * the probe into names, nearest first. The tests ask once, change the tree above the probe or ask
 * about another object, and compare again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/AncestorCache.h"
#include "platform/engine/Destroy.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class Marker : public Component {};

// Two branches: left (its marker on the root) and right (a marker of its own); the probed
// object starts under left's middle object.
class AncestorCacheTest : public EngineFixture {
 protected:
  AncestorCacheTest() {
    left.AddComponent<Marker>();
    right.AddComponent<Marker>();
    middle.GetTransform().SetParent(&left.GetTransform());
    probe.GetTransform().SetParent(&middle.GetTransform());
  }

  // The names of the objects whose markers the cache answers, nearest first.
  std::vector<std::string> Answer() {
    std::vector<std::string> names;
    for (Marker* marker : cache.Of(probe)) names.push_back(marker->Owner().Name());
    return names;
  }

  GameObject& left = Create("Left");
  GameObject& right = Create("Right");
  GameObject& middle = Create("Middle");
  GameObject& probe = Create("Probe");
  AncestorCache<Marker> cache;
};

struct HierarchyChange {
  const char* name;
  std::function<void()> apply;
  std::vector<std::string> expected;
};

TEST_F(AncestorCacheTest, AChangeAboveTheObjectIsSeenAtTheNextQuestion) {
  // The rows run in order on one tree, each starting from what the last one left. The second
  // expects "Right" after "Middle" only because the first moved the middle object there.
  const HierarchyChange changes[] = {
      {"re-parented to the other branch",
       [this] { middle.GetTransform().SetParent(&right.GetTransform()); },
       {"Right"}},
      {"marker attached on the way up",
       [this] { middle.AddComponent<Marker>(); },
       {"Middle", "Right"}},
      {"a marker destroyed",
       [this] {
         Destroy(*right.GetComponent<Marker>());
         Step();
       },
       {"Middle"}},
      {"made a root", [this] { probe.GetTransform().SetParent(nullptr); }, {}},
      {"moved under a marked root",
       [this] { probe.GetTransform().SetParent(&left.GetTransform()); },
       {"Left"}},
  };
  // Asking before any change gives the cache an answer that could go stale; without it the first
  // row would prove nothing.
  ASSERT_EQ(Answer(), std::vector<std::string>{"Left"});
  for (const HierarchyChange& change : changes) {
    change.apply();
    EXPECT_EQ(Answer(), change.expected) << change.name;
  }
}

TEST_F(AncestorCacheTest, AnotherObjectGetsItsOwnAnswer) {
  middle.AddComponent<Marker>();
  // The probe is asked first, so an answer kept for it would show up if it were handed to the next
  // object.
  ASSERT_EQ(Answer(), (std::vector<std::string>{"Middle", "Left"}));
  ASSERT_EQ(cache.Of(right).size(), 1u);
  EXPECT_EQ(&cache.Of(right).front()->Owner(), &right);
}

}  // namespace
}  // namespace bp::test
