/*
 * Checks how a component is looked up by type across the scenes and how the result is cached. A
 * hit is kept until a scene loads or the component is destroyed, while a miss is never kept. Each
 * test changes the scene between two lookups and tells from the second result whether the cache or
 * a new search answered.
 */
#include <gtest/gtest.h>

#include "core/ComponentExtensions.h"
#include "support/EngineFixture.h"

namespace {

using Core::Utils::ComponentExtensions;

class AdsDesk final : public bp::Component {};

class ComponentExtensionsTest : public bp::test::EngineFixture {
 protected:
  // Loading Main brings in a second desk, which gives the lookup something new to find after the
  // cache is dropped.
  ComponentExtensionsTest() {
    engine.Scenes().RegisterBuilder(
        "Main", [](bp::Scene& round) { round.CreateObject("Desk").AddComponent<AdsDesk>(); });
  }
};

TEST_F(ComponentExtensionsTest, AMissingServiceThrowsOnlyWhenAskedTo) {
  EXPECT_EQ(ComponentExtensions::GetDependency<AdsDesk>(false), nullptr);
  try {
    ComponentExtensions::GetDependency<AdsDesk>(true);
    FAIL() << "expected DependencyNotFound";
  } catch (const Core::Utils::DependencyNotFound& error) {
    EXPECT_STREQ(error.what(), "Cannot find dependency:AdsDesk");
  }
  // The miss was not cached.
  AdsDesk& desk = Create().AddComponent<AdsDesk>();
  EXPECT_EQ(ComponentExtensions::GetDependency<AdsDesk>(true), &desk);
}

TEST_F(ComponentExtensionsTest, TheFoundServiceStaysCachedUntilASceneLoads) {
  AdsDesk& first = Create("First").AddComponent<AdsDesk>();
  ASSERT_EQ(ComponentExtensions::GetDependency<AdsDesk>(true), &first);

  // A fresh search would now pass over it; the cache does not search.
  first.Owner().SetActive(false);
  EXPECT_EQ(ComponentExtensions::GetDependency<AdsDesk>(true), &first);

  engine.Scenes().LoadSceneAsync("Main");
  Step();
  AdsDesk* found = ComponentExtensions::GetDependency<AdsDesk>(true);
  ASSERT_NE(found, nullptr);
  // The scene's name shows that this is the new desk and not the cached first one.
  EXPECT_EQ(found->Owner().GetScene().Name(), "Main");
}

TEST_F(ComponentExtensionsTest, ADestroyedCachedServiceIsLookedUpAgain) {
  AdsDesk& first = Create("First").AddComponent<AdsDesk>();
  ASSERT_EQ(ComponentExtensions::GetDependency<AdsDesk>(true), &first);
  bp::Destroy(first.Owner());
  // Lets the destruction take effect before another desk exists, so the cached entry is already
  // dead at the next lookup.
  Step();
  AdsDesk& second = Create("Second").AddComponent<AdsDesk>();
  EXPECT_EQ(ComponentExtensions::GetDependency<AdsDesk>(true), &second);
}

}  // namespace
