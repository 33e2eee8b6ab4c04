/*
 * Compares FindAll and FindFirst with a plain walk over the loaded scenes while random changes are
 * made to them. RandomChange makes one change; the case then checks the activity of every live
 * object, and ExpectSameAsWalk compares results and their order for several types. The generator
 * starts from a fixed seed and also feeds the scene builder, so a failing sequence can be
 * repeated. A separate case looks at what a lookup returns during a component's own destruction.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

// Not a Component itself, so a lookup for it has to cast across from the component. That needs a
// polymorphic type, which the virtual destructor makes it.
struct Tagged {
  virtual ~Tagged() = default;
};
class Base : public Component {};
class Derived : public Base {};
class Other : public Component, public Tagged {};
// Found both as Base and as Tagged. Tagged is thus reached along two branches: from Other directly
// under Component, and from here through Base.
class Late : public Base, public Tagged {};

// Whether an object and all its parents are active, asked of each one.
bool ActiveUpToTheRoot(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    if (!t->Object().ActiveSelf()) return false;
  }
  return true;
}

// What a lookup by type returned before the index: every object of every loaded scene, a
// cast on each component.
template <typename T>
std::vector<T*> WalkAll(bool includeInactive) {
  std::vector<T*> found;
  for (Scene* scene : Engine::Get().Scenes().LoadedScenes()) {
    for (const auto& object : scene->Objects()) {
      if (!includeInactive && !ActiveUpToTheRoot(*object)) continue;
      // Scene order, then object order, then component order: this is the sequence that FindAll
      // must return, not just the same set.
      for (T* c : object->GetComponents<T>()) found.push_back(c);
    }
  }
  return found;
}

template <typename T>
void ExpectSameAsWalk(const std::string& step) {
  for (const bool includeInactive : {false, true}) {
    const std::vector<T*> walked = WalkAll<T>(includeInactive);
    EXPECT_EQ(FindAll<T>(includeInactive), walked)
        << typeid(T).name() << " after " << step << ", inactive " << includeInactive;
    // FindFirst has to give the front of the same walk, or null when the walk found nothing.
    EXPECT_EQ(FindFirst<T>(includeInactive), walked.empty() ? nullptr : walked.front())
        << typeid(T).name() << " after " << step;
  }
}

class FindTest : public EngineFixture {
 protected:
  FindTest() {
    // The builder draws from the fixture's generator, so the content of a loaded scene is part of
    // the repeatable sequence.
    engine.Scenes().RegisterBuilder("Level", [this](Scene& level) {
      for (int i = 0; i < 4; ++i) AddRandomComponent(level.CreateObject("built"));
    });
  }

  std::vector<GameObject*> Everything() {
    std::vector<GameObject*> objects;
    for (Scene* s : engine.Scenes().LoadedScenes()) {
      for (const auto& object : s->Objects()) {
        // An object already on its way out is passed over, so that no change is aimed at it.
        if (!object->IsBeingDestroyed()) objects.push_back(object.get());
      }
    }
    return objects;
  }

  GameObject* AnyObject() {
    const std::vector<GameObject*> objects = Everything();
    // Both bounds of the distribution are included, hence size() - 1 below; on an empty list that
    // would wrap around to a huge index.
    if (objects.empty()) return nullptr;
    return objects[std::uniform_int_distribution<std::size_t>(0, objects.size() - 1)(rng)];
  }

  void AddRandomComponent(GameObject& object) {
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
      case 0:
        object.AddComponent<Base>();
        break;
      case 1:
        object.AddComponent<Derived>();
        break;
      case 2:
        object.AddComponent<Other>();
        break;
      default:
        object.AddComponent<Late>();
        break;
    }
  }

  // One change of the kind a game makes; returns its name for the failure message.
  std::string RandomChange() {
    GameObject* object = AnyObject();
    const int kind = std::uniform_int_distribution<int>(0, 8)(rng);
    // Kind 0 and a world without objects both end here, so the cases of the switch can use the
    // object without a null check.
    if (!object || kind == 0) {
      AddRandomComponent(Create("root"));
      return "a new root";
    }
    switch (kind) {
      case 1:
        AddRandomComponent(scene->CreateObject("child", &object->GetTransform()));
        return "a new child";
      case 2:
        AddRandomComponent(*object);
        return "a component added";
      case 3:
        object->SetActive(!object->ActiveSelf());
        return "an activation change";
      case 4:
        // The draw is over all live objects, so the parent may be the object itself or one below
        // it. ActiveUpToTheRoot ends only if SetParent leaves no cycle.
        if (GameObject* parent = AnyObject())
          object->GetTransform().SetParent(&parent->GetTransform());
        return "a new parent";
      case 5:
        Destroy(*object);
        // Destruction takes effect at the frame's end, so the step makes the object really gone
        // before the lookups are compared.
        Step();
        return "an object destroyed";
      case 6:
        if (!object->Components().empty()) Destroy(*object->Components().front());
        Step();
        return "a component destroyed";
      case 7:
        engine.Scenes().MarkPersistent(*object);
        return "an object made persistent";
      default:
        engine.Scenes().LoadSceneAsync("Level");
        // The load completes at the end of the first frame; the second lets the new components
        // start.
        Step(2);
        return "a scene loaded";
    }
  }

  std::mt19937 rng{20261225};
};

TEST_F(FindTest, LookupsByTypeAndActivityAgreeWithAWalkOfEveryObject) {
  for (int i = 0; i < 6; ++i) AddRandomComponent(Create("root"));
  // Asked once before the changes and once in between, so that both the first walk of a
  // type and the kept lists are compared.
  ExpectSameAsWalk<Base>("start");
  for (int change = 0; change < 400; ++change) {
    const std::string step = RandomChange();
    for (const GameObject* object : Everything()) {
      EXPECT_EQ(object->ActiveInHierarchy(), ActiveUpToTheRoot(*object)) << "after " << step;
    }
    ExpectSameAsWalk<Base>(step);
    ExpectSameAsWalk<Other>(step);
    // Tagged is first asked for after 200 changes, so its first walk meets scenes with a long
    // history, while Base is followed from the start.
    if (change >= 200) ExpectSameAsWalk<Tagged>(step);
    // Stops at the first change that breaks something, so the message names that change and is not
    // buried under later ones.
    if (HasFailure()) return;
  }
}

// Writes what a lookup returns inside OnDestroy through a reference to the test's own pointer,
// which can still be read when the component is gone.
struct SeesItself : Base {
  explicit SeesItself(Base*& seen) : seen(seen) {}
  void OnDestroy() override { seen = FindFirst<Base>(); }
  Base*& seen;
};

TEST_F(FindTest, AComponentIsNotFoundFromItsOwnDestruction) {
  Base* seen = nullptr;
  auto& dying = Create().AddComponent<SeesItself>(seen);
  auto& survivor = Create().AddComponent<Base>();
  // The dying component was made first, so it leads the lookup. Only its removal from the results
  // can bring up the survivor.
  ASSERT_EQ(FindFirst<Base>(), &dying);
  Destroy(dying);
  EXPECT_EQ(FindFirst<Base>(), &dying) << "destruction waits for the frame's end";
  Step();
  EXPECT_EQ(seen, &survivor);
  EXPECT_EQ(FindFirst<Base>(), &survivor);
}

}  // namespace
}  // namespace bp::test
