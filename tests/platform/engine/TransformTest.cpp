/*
 * Checks how transforms combine poses through the hierarchy, keep or give up a world pose on
 * reparenting, and report changes. Most tests build a small tree, set world or local values and
 * compare the other kind with figures worked out by hand. The last walks one tree through a series
 * of edits and asks a leaf after each whether it was affected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/EngineFixture.h"

namespace bp::test {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using TransformTest = EngineFixture;

TEST_F(TransformTest, ChildWorldPoseComposesParentTranslationRotationAndScale) {
  Transform& parent = Create("parent").GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Euler(0, 90, 0));
  parent.SetLocalScale(Vec3(2.0f));
  Transform& child = scene->CreateObject("child", &parent).GetTransform();
  // The parent's scale makes (0, 0, 1) into (0, 0, 2), its yaw of 90 turns that to (2, 0, 0), and
  // its position adds 10, giving x = 12.
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), axis::Right);
  ExpectNear(child.LossyScale(), Vec3(2.0f));
  // Going back, the world offset (0, 0, -4) is (4, 0, 0) before the yaw, and dividing by the scale
  // of 2 leaves (2, 0, 0).
  child.SetPosition({10, 0, -4});
  ExpectNear(child.LocalPosition(), {2, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnlessAsked) {
  Transform& parent = Create("parent").GetTransform();
  parent.SetPosition({0, 5, 0});
  Transform& a = Create("a").GetTransform();
  a.SetPosition({1, 1, 1});
  // By default the world pose stays and the local one is recomputed: y becomes 1 - 5 = -4.
  a.SetParent(&parent);
  ExpectNear(a.Position(), {1, 1, 1});
  ExpectNear(a.LocalPosition(), {1, -4, 1});
  Transform& b = Create("b").GetTransform();
  b.SetPosition({1, 1, 1});
  // With false the local pose stays instead, so the world y jumps to 1 + 5 = 6.
  b.SetParent(&parent, false);
  ExpectNear(b.Position(), {1, 6, 1});
  EXPECT_EQ(parent.ChildCount(), 2u);
  EXPECT_EQ(parent.Find("b"), &b);
  a.SetParent(nullptr);
  EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST_F(TransformTest, ParentingUnderADescendantIsRefused) {
  Transform& root = Create("root").GetTransform();
  Transform& child = scene->CreateObject("child", &root).GetTransform();
  // Accepting this would close a loop in the hierarchy. The refusal leaves both links as they
  // were.
  root.SetParent(&child);
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_EQ(child.Parent(), &root);
}

TEST_F(TransformTest, LookAtAndRotateAround) {
  Transform& t = Create().GetTransform();
  t.SetPosition({0, 0, 0});
  t.LookAt({5, 0, 0});
  ExpectNear(t.Forward(), axis::Right);
  ExpectNear(t.EulerAnglesWorld(), {0, 90, 0});
  t.SetPosition({0, 0, 1});
  // RotateAround turns the orientation as well as the position: the point moves from +Z to +X, and
  // the forward direction, +X until now, ends at -Z.
  t.RotateAround({0, 0, 0}, axis::Up, 90);
  ExpectNear(t.Position(), {1, 0, 0});
  ExpectNear(t.Forward(), {0, 0, -1});
}

TEST_F(TransformTest, ChangedSinceSeesChangesOfItselfItsAncestorsAndItsParentOnly) {
  Transform& root = Create("root").GetTransform();
  Transform& middle = scene->CreateObject("middle", &root).GetTransform();
  Transform& leaf = scene->CreateObject("leaf", &middle).GetTransform();
  Transform& sibling = scene->CreateObject("sibling", &middle).GetTransform();
  Transform& elsewhere = Create("elsewhere").GetTransform();
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool leafMoves;
  };
  // The cases share one tree and run in order. The leaf moves under `elsewhere` and then back
  // under `middle`, so the later move of `elsewhere` is unrelated again; going back counts as a
  // change even though the world pose is kept.
  const Case cases[] = {
      {"leaf position",
       [&] {
         leaf.SetLocalPosition({1, 0, 0});
       },
       true},
      {"leaf rotation", [&] { leaf.SetRotation(Euler(0, 30, 0)); }, true},
      {"leaf scale", [&] { leaf.SetLocalScale(Vec3(2.0f)); }, true},
      {"middle world position",
       [&] {
         middle.SetPosition({0, 3, 0});
       },
       true},
      {"root rotation", [&] { root.SetLocalRotation(Euler(10, 0, 0)); }, true},
      {"leaf reparented", [&] { leaf.SetParent(&elsewhere, false); }, true},
      {"leaf back, keeping its pose", [&] { leaf.SetParent(&middle); }, true},
      {"sibling moved",
       [&] {
         sibling.SetLocalPosition({0, 0, 9});
       },
       false},
      {"an unrelated root moved",
       [&] {
         elsewhere.SetPosition({5, 5, 5});
       },
       false},
      {"sibling order", [&] { leaf.SetSiblingIndex(1); }, false},
  };
  for (const Case& c : cases) {
    // Taken before the edit, and a change must be later than this stamp to count, so the check
    // below is false until the edit is applied.
    const std::uint64_t before = Transform::Now();
    EXPECT_FALSE(leaf.ChangedSince(before)) << c.change;
    c.apply();
    EXPECT_EQ(leaf.ChangedSince(before), c.leafMoves) << c.change;
    // A caller that takes a new stamp after handling a change is not told of the same change
    // twice.
    EXPECT_FALSE(leaf.ChangedSince(Transform::Now())) << c.change;
  }
}

}  // namespace
}  // namespace bp::test
