/*
 * Checks that the UI layout kept between calls is never out of date. Ui().Layout() returns the
 * kept nodes, while Fresh() lays out the canvases from scratch, and the two must agree after a
 * change. One test makes a long row of random changes and compares node by node, and another
 * destroys an element. The raycast tests take one kind of change at a time and ask what lies under
 * a fixed point, which shows an outdated layout as a hit that should be gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiLayout.h"

namespace bp::ui::test {
namespace {

// Compares floats exactly, with no tolerance: both layouts come from the same inputs, so a
// difference means that something old was kept.
bool SameFrame(const UiFrame& a, const UiFrame& b) {
  return a.rect.min == b.rect.min && a.rect.max == b.rect.max && a.toScreen == b.toScreen &&
         a.pivotInParent == b.pivotInParent && a.canvasScale == b.canvasScale;
}

// Objects and graphics are compared by identity. A field added to UiNode or UiFrame has to be
// added here as well, or a stale value in it goes unnoticed.
bool SameNode(const UiNode& a, const UiNode& b) {
  return a.object == b.object && a.graphic == b.graphic && SameFrame(a.frame, b.frame) &&
         a.group.alpha == b.group.alpha && a.group.interactable == b.group.interactable &&
         a.group.blocksRaycasts == b.group.blocksRaycasts && a.clip.min == b.clip.min &&
         a.clip.max == b.clip.max;
}

// The layout as it comes out when nothing is kept.
std::vector<UiNode> Fresh() {
  // LayoutCanvas appends, so the nodes of the canvases follow each other in the order of
  // Canvases(). The comparison goes by index and relies on Layout() having the same order.
  std::vector<UiNode> nodes;
  for (Canvas* canvas : Ui().Canvases()) LayoutCanvas(*canvas, nodes);
  return nodes;
}

class LayoutCacheTest : public UiFixture {
 protected:
  // Two canvases with four panels each and an icon in every panel, so that a change to a parent
  // has children to reach. Panels are 90 wide and 100 apart.
  LayoutCacheTest() {
    for (int c = 0; c < 2; ++c) {
      GameObject& canvas = MakeCanvas("Canvas" + std::to_string(c), c);
      for (int i = 0; i < 4; ++i) {
        GameObject& panel = MakeImage(canvas, "Panel", {100.0f * i, 50.0f}, {90.0f, 40.0f});
        MakeImage(panel, "Icon", {5.0f, 5.0f}, {20.0f, 20.0f});
      }
    }
  }

  template <typename T>
  T& Pick(std::vector<T*> from) {
    // The list must not be empty: size() - 1 would wrap round to a huge index. The reference is to
    // the element pointed at, so it outlives this copy of the list.
    return *from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
  }
  RectTransform& AnyRect() { return Pick(FindAll<RectTransform>(true)); }
  float AnyValue() { return std::uniform_real_distribution<float>(-50.0f, 150.0f)(rng); }

  // One change of the kind a screen makes; returns its name for the failure message.
  std::string RandomChange() {
    // The steps with fixed values, such as pivot, anchors and scale, set what is already there
    // when they hit the same element again, so changes without effect are covered too.
    RectTransform& rect = AnyRect();
    GameObject& object = rect.Owner();
    switch (std::uniform_int_distribution<int>(0, 11)(rng)) {
      case 0:
        rect.SetAnchoredPosition({AnyValue(), AnyValue()});
        return "anchored position";
      case 1:
        rect.SetSizeDelta({AnyValue(), AnyValue()});
        return "size";
      case 2:
        rect.SetPivot({0.5f, 1.0f});
        return "pivot";
      case 3:
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
        return "anchors";
      case 4:
        rect.SetScale({1.5f, 0.5f});
        return "scale";
      case 5:
        object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, AnyValue()});
        return "turn";
      case 6:
        object.SetActive(!object.ActiveSelf());
        return "activation";
      case 7: {
        auto* group = object.GetComponent<CanvasGroup>();
        (group ? *group : object.AddComponent<CanvasGroup>())
            .SetAlpha(std::uniform_real_distribution<float>(0.0f, 1.0f)(rng));
        return "canvas group";
      }
      case 8:
        object.GetTransform().SetSiblingIndex(0);
        return "sibling order";
      case 9:
        object.AddComponent<RectMask>();
        return "mask";
      case 10:
        // Only the height varies, between 1950 and 2150.
        Ui().SetScreen({1080, 2000 + static_cast<int>(AnyValue())});
        return "screen";
      default:
        // An object without an Image stays as it is, and the layout should simply stay right.
        if (auto* image = object.GetComponent<Image>()) image->SetEnabled(!image->Enabled());
        return "graphic enabled";
    }
  }

  // A fixed seed, so a failing row of changes comes out the same on the next run.
  std::mt19937 rng{1225};
};

TEST_F(LayoutCacheTest, AKeptLayoutIsAlwaysTheOneAFreshLayoutGives) {
  for (int change = 0; change < 300; ++change) {
    // The order matters: without a layout kept before the change there would be nothing to go
    // stale. The changes add up, so later rounds run on an ever more altered screen.
    Ui().Layout();  // kept from here, unless the change below is seen
    const std::string step = RandomChange();
    const std::vector<UiNode> fresh = Fresh();
    const std::vector<UiNode>& kept = Ui().Layout();
    ASSERT_EQ(kept.size(), fresh.size()) << "after " << step;
    for (std::size_t i = 0; i < kept.size(); ++i)
      ASSERT_TRUE(SameNode(kept[i], fresh[i])) << "node " << i << " after " << step;
  }
}

TEST_F(LayoutCacheTest, ADestroyedElementLeavesTheKeptLayout) {
  const std::size_t before = Ui().Layout().size();
  Destroy(AnyRect().Owner());
  // The count is read after a step, and only has to be lower: the element picked may have
  // children, so more than one node can go.
  Step();
  EXPECT_LT(Ui().Layout().size(), before);
  EXPECT_EQ(Ui().Layout().size(), Fresh().size());
}

// One change to a laid-out screen: first the value it already has (which must keep the
// layout), then a new one that moves the button off the probed point.
struct RaycastChange {
  const char* name;
  std::function<void(GameObject& canvas, GameObject& button, bool change)> apply;
};

void PrintTo(const RaycastChange& change, std::ostream* out) {
  *out << change.name;
}

// Used twice in a case: the first call adds the group, the second finds the same one and changes
// it.
CanvasGroup& GroupOn(GameObject& object) {
  auto* group = object.GetComponent<CanvasGroup>();
  return group ? *group : object.AddComponent<CanvasGroup>();
}

// The button covers 100 to 300 across and 100 to 200 up, and the probe is at (150, 150). With
// `change` false an entry sets the value in force; with true the probe must miss.
const RaycastChange kRaycastChanges[] = {
    {"anchored position",
     [](GameObject&, GameObject& b, bool c) {
       b.GetComponent<RectTransform>()->SetAnchoredPosition(c ? Vec2(600.0f) : Vec2(100.0f));
     }},
    {"size",
     [](GameObject&, GameObject& b, bool c) {
       // The button shrinks to 100 to 110, short of the probe at 150.
       b.GetComponent<RectTransform>()->SetSizeDelta(c ? Vec2(10.0f) : Vec2(200.0f, 100.0f));
     }},
    {"pivot",
     [](GameObject&, GameObject& b, bool c) {
       // With the pivot at its far corner the button lies before its position: -100 to 100 across
       // and 0 to 100 up.
       b.GetComponent<RectTransform>()->SetPivot(c ? Vec2(1.0f) : Vec2(0.0f));
     }},
    {"anchors",
     [](GameObject&, GameObject& b, bool c) {
       // Anchoring to the middle of the canvas moves the left edge to 562.5 + 100 = 662.5.
       b.GetComponent<RectTransform>()->SetAnchors(Vec2(c ? 0.5f : 0.0f), Vec2(c ? 0.5f : 0.0f));
     }},
    {"group alpha",
     [](GameObject& canvas, GameObject&, bool c) { GroupOn(canvas).SetAlpha(c ? 0.0f : 1.0f); }},
    {"group blocks touches",
     [](GameObject& canvas, GameObject&, bool c) { GroupOn(canvas).SetBlocksRaycasts(!c); }},
    {"reference resolution",
     [](GameObject& canvas, GameObject&, bool c) {
       // Twice the reference size halves the scale: the button then covers 50 to 100 up, below the
       // probe.
       canvas.GetComponent<Canvas>()->SetReferenceResolution(c ? Vec2(2250.0f, 4872.0f)
                                                               : Vec2(1125.0f, 2436.0f));
     }},
    {"screen",
     [](GameObject&, GameObject&, bool c) {
       // Half the screen for the same reference size also halves the scale, this time from the
       // other side.
       Ui().SetScreen(c ? UiScreen{562, 1218} : UiScreen{1125, 2436});
     }},
};

class StaleRaycastTest : public UiFixture, public ::testing::WithParamInterface<RaycastChange> {};

TEST_P(StaleRaycastTest, ARaycastAfterAChangeSeesTheChange) {
  GameObject& canvas = MakeCanvas();
  // Matches the screen size that the "screen" entry sets as unchanged, so one canvas unit is one
  // pixel and the probe can be given in the button's own numbers.
  canvas.GetComponent<Canvas>()->SetReferenceResolution({1125.0f, 2436.0f});
  GameObject& button = MakeImage(canvas, "Button", {100.0f, 100.0f}, {200.0f, 100.0f});
  const Vec2 probe{150.0f, 150.0f};
  ASSERT_EQ(Ui().Raycast(probe), &button);  // laid out and kept from here
  GetParam().apply(canvas, button, false);
  ASSERT_EQ(Ui().Raycast(probe), &button) << "setting the value it had";
  GetParam().apply(canvas, button, true);
  EXPECT_EQ(Ui().Raycast(probe), nullptr) << "a stale layout answered after the change";
}

INSTANTIATE_TEST_SUITE_P(Changes, StaleRaycastTest, ::testing::ValuesIn(kRaycastChanges),
                         [](const auto& info) {
                           // Test names may not contain spaces: "group alpha" becomes group_alpha.
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace bp::ui::test
