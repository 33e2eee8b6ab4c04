/*
 * Plays scripted presses, moves, releases and hovers through engine frames and checks which
 * objects hear them and which one ends up selected. Each test builds a small canvas, attaches
 * recorders or buttons, then changes the shared pointer state and runs a frame, in which the event
 * system reads it. Expected lists are in order of arrival. Drag positions go to a list of their
 * own, so plain drag events never show among the named ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PointerRecorder.h"
#include "UiFixture.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Layers.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"

namespace bp::ui::test {
namespace {

using ::testing::ElementsAre;

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, TapOnAnElementIsDownUpClick) {
  GameObject& canvas = MakeCanvas();
  auto& recorder =
      MakeImage(canvas, "Target", {100, 100}, {200, 200}).AddComponent<PointerRecorder>();
  TapAt({150, 150});
  // Two frames produce these: the press gives enter and down, the release gives up, click and
  // exit. Exit comes without any movement because the released pointer is not marked as hovering.
  EXPECT_THAT(recorder.events, ElementsAre("enter", "down", "up", "click", "exit"));
}

TEST_F(EventSystemTest, ReleaseElsewhereIsNoClick) {
  GameObject& canvas = MakeCanvas();
  auto& recorder =
      MakeImage(canvas, "Target", {100, 100}, {200, 200}).AddComponent<PointerRecorder>();
  MakeImage(canvas, "Other", {500, 500}, {200, 200});
  PressAt({150, 150});
  ReleaseAt({600, 600});
  // Exit precedes up because the pointer has already left when the release is handled. The pressed
  // object still gets its up, but a click needs the release to land on it too.
  EXPECT_THAT(recorder.events, ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(EventSystemTest, TheTopmostElementTakesTheTapAndHandlersBubbleUp) {
  GameObject& canvas = MakeCanvas();
  GameObject& panel = MakeImage(canvas, "Panel", {0, 0}, {600, 600});
  auto& panelRecorder = panel.AddComponent<PointerRecorder>();
  // An icon drawn over the panel, with no handler of its own: the panel hears it.
  MakeImage(panel, "Icon", {100, 100}, {100, 100});
  // A later sibling on top of the panel takes taps where the two overlap.
  auto& cover = MakeImage(canvas, "Cover", {300, 300}, {600, 600}).AddComponent<ClickRecorder>();

  // Falls on the icon, which covers 100 to 200 on both axes.
  TapAt({150, 150});
  EXPECT_THAT(panelRecorder.events, ElementsAre("enter", "down", "up", "click", "exit"));
  // Lies inside both the panel (0 to 600) and the cover (300 to 900). The cover is a sibling, so
  // nothing bubbles from it to the panel, whose list stays at the five events of the first tap.
  TapAt({400, 400});
  EXPECT_EQ(cover.clicks, 1);
  EXPECT_EQ(panelRecorder.events.size(), 5u);
}

TEST_F(EventSystemTest, LaterCanvasesAndHigherSortOrdersAreOnTop) {
  // The front canvas is made first on purpose: creation order alone would put the other one on
  // top, so only the sort order can make this pass.
  GameObject& front = MakeCanvas("Front", 5);
  GameObject& back = MakeCanvas("Back", 0);
  auto& frontClicks = MakeImage(front, "A", {0, 0}, {500, 500}).AddComponent<ClickRecorder>();
  auto& backClicks = MakeImage(back, "B", {0, 0}, {500, 500}).AddComponent<ClickRecorder>();
  TapAt({100, 100});
  EXPECT_EQ(frontClicks.clicks, 1);
  EXPECT_EQ(backClicks.clicks, 0);
}

TEST_F(EventSystemTest, TouchesOnlyHitTargetsInsideTheirMaskAndShape) {
  GameObject& canvas = MakeCanvas();
  GameObject& viewport = MakeElement(canvas, "Viewport", {0, 0}, {300, 300});
  viewport.AddComponent<RectMask>();
  // The item spans x from 200 to 500 while its mask ends at 300, so only the strip from 200 to 300
  // can be hit.
  auto& item = MakeImage(viewport, "Item", {200, 0}, {300, 300}).AddComponent<ClickRecorder>();
  GameObject& label = MakeElement(canvas, "NotATarget", {0, 1000}, {300, 300});
  label.AddComponent<Image>().SetRaycastTarget(false);

  TapAt({250, 100});  // inside the mask
  TapAt({450, 100});  // the item's part outside the mask
  EXPECT_EQ(item.clicks, 1);
  // The point is within the label's rect, 0 to 300 by 1000 to 1300, but its image is not a raycast
  // target and nothing lies behind it.
  EXPECT_EQ(Ui().Raycast({100, 1100}), nullptr);
}

// Two overlapping buttons: "top" inside nested groups, "bottom" on the canvas below.
struct GroupCase {
  // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  bool outerBlocks;
  float outerAlpha;
  bool innerBlocks;
  bool innerInteractable;
  // Clicks expected from a single tap where both buttons overlap. Zero for both means that the top
  // button took the tap without reacting.
  int topClicks;
  int bottomClicks;
};

class NestedGroupTest : public UiFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(NestedGroupTest, OnlyBlockingVisibleGroupsTakeTheTap) {
  const GroupCase& c = GetParam();
  GameObject& canvas = MakeCanvas();
  int bottomClicks = 0, topClicks = 0;
  MakeImage(canvas, "Bottom", {0, 0}, {500, 500}).AddComponent<Button>().onClick.AddListener([&] {
    ++bottomClicks;
  });
  // The two group elements carry no image, so they cannot be hit themselves; they only affect the
  // button nested in them.
  GameObject& outer = MakeElement(canvas, "Outer", {0, 0}, {800, 800});
  auto& outerGroup = outer.AddComponent<CanvasGroup>();
  outerGroup.SetBlocksRaycasts(c.outerBlocks);
  outerGroup.SetAlpha(c.outerAlpha);
  GameObject& inner = MakeElement(outer, "Inner", {0, 0}, {800, 800});
  auto& innerGroup = inner.AddComponent<CanvasGroup>();
  innerGroup.SetBlocksRaycasts(c.innerBlocks);
  innerGroup.SetInteractable(c.innerInteractable);
  MakeImage(inner, "Top", {0, 0}, {500, 500}).AddComponent<Button>().onClick.AddListener([&] {
    ++topClicks;
  });

  TapAt({100, 100});
  EXPECT_EQ(topClicks, c.topClicks);
  EXPECT_EQ(bottomClicks, c.bottomClicks);
}

// A group that does not block lets the tap through even when the other group in the chain blocks,
// whichever of the two it is. Alpha 0 has the same effect, while 0.5 still counts as visible.
INSTANTIATE_TEST_SUITE_P(
    Groups, NestedGroupTest,
    ::testing::Values(GroupCase{"AllBlocking", true, 1.0f, true, true, 1, 0},
                      GroupCase{"OuterNotBlocking", false, 1.0f, true, true, 0, 1},
                      GroupCase{"InnerNotBlocking", true, 1.0f, false, true, 0, 1},
                      GroupCase{"OuterTransparent", true, 0.0f, true, true, 0, 1},
                      GroupCase{"HalfFadedStillBlocks", true, 0.5f, true, true, 1, 0},
                      // Blocks the tap but does not react to it.
                      GroupCase{"InnerNotInteractable", true, 1.0f, true, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, APressSelectsASelectableAndAPressElsewhereClears) {
  GameObject& canvas = MakeCanvas();
  GameObject& button = MakeImage(canvas, "Button", {0, 0}, {200, 200});
  button.AddComponent<Button>();
  // Covers 20 to 70 inside the button, so the press at 30, 30 hits the label first and the
  // selection has to climb to its parent.
  GameObject& label = MakeImage(button, "Label", {20, 20}, {50, 50});
  GameObject& disabled = MakeImage(canvas, "Disabled", {500, 0}, {200, 200});
  disabled.AddComponent<Button>().SetInteractable(false);
  MakeImage(canvas, "Backdrop", {0, 1000}, {200, 200});

  PressAt({30, 30});  // on the button's label: the button is selected
  EXPECT_EQ(Events().CurrentSelected(), &button);
  ReleaseAt({30, 30});
  EXPECT_EQ(Events().CurrentSelected(), &button);
  // Neither the test nor the fixture sets a layer, yet both the button and its nested label must
  // be on the UI layer.
  EXPECT_EQ(button.Layer(), Layers::kUI);
  EXPECT_EQ(label.Layer(), Layers::kUI);

  TapAt({600, 100});  // a button that is not interactable is not selected
  EXPECT_EQ(Events().CurrentSelected(), nullptr);
  // Selects the button again, so that the tap after it has a selection to clear.
  TapAt({100, 100});
  TapAt({100, 1100});  // a plain image
  EXPECT_EQ(Events().CurrentSelected(), nullptr);
  TapAt({100, 100});
  TapAt({1000, 2000});  // nothing at all: the world
  EXPECT_EQ(Events().CurrentSelected(), nullptr);
}

TEST_F(EventSystemTest, TheSelectionIsCurrentForTheComponentsOfTheSameFrame) {
  GameObject& canvas = MakeCanvas();
  GameObject& button = MakeImage(canvas, "Button", {0, 0}, {200, 200});
  button.AddComponent<Button>();
  struct Reader : Component {
    // Runs once per frame and keeps what it saw, which shows whether the selection was updated
    // before or after the components ran.
    void OnFrame() override { seen = Events().CurrentSelected(); }
    GameObject* seen = nullptr;
  };
  auto& reader = Create("Reader").AddComponent<Reader>();
  PressAt({50, 50});
  // The press runs exactly one frame. Were the selection updated after the components, the reader
  // would still hold null here.
  EXPECT_EQ(reader.seen, &button);
  ReleaseAt({50, 50});
  PressAt({900, 900});
  EXPECT_EQ(reader.seen, nullptr);
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndFollowThePointer) {
  GameObject& canvas = MakeCanvas();
  auto& recorder = MakeImage(canvas, "Pager", {0, 0}, {1000, 1000}).AddComponent<PointerRecorder>();
  PressAt({100, 100});
  MoveTo({105, 100});  // under the threshold
  // Crossing the threshold sends begin-drag and the first drag position in the same frame, so 150,
  // 100 is the first entry in the drag list.
  MoveTo({150, 100});
  MoveTo({150, 100});  // no movement, no drag event
  MoveTo({200, 120});
  ReleaseAt({200, 120});
  // The click still comes because the same object took both the press and the drag and the release
  // is over it. Up and click are sent before end-drag.
  EXPECT_THAT(recorder.events,
              ElementsAre("enter", "down", "begin-drag", "up", "click", "end-drag", "exit"));
  EXPECT_THAT(recorder.drags, ElementsAre(Vec2(150, 100), Vec2(200, 120)));
}

TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheChildsClick) {
  GameObject& canvas = MakeCanvas();
  GameObject& pager = MakeImage(canvas, "Pager", {0, 0}, {1000, 1000});
  auto& pagerEvents = pager.AddComponent<PointerRecorder>();
  int clicks = 0;
  MakeImage(pager, "Button", {100, 100}, {200, 200})
      .AddComponent<Button>()
      .onClick.AddListener([&] { ++clicks; });
  PressAt({150, 150});
  // Stays on the button, which spans x from 100 to 300, so leaving it cannot be what cancels the
  // click. The button does not take drags, so the pager gets this one and the click is dropped.
  MoveTo({250, 150});
  ReleaseAt({250, 150});
  EXPECT_EQ(clicks, 0);
  // The pager hears no down or up, since the press began on the button, but it does get enter and
  // exit while the pointer is over its child.
  EXPECT_THAT(pagerEvents.events, ElementsAre("enter", "begin-drag", "end-drag", "exit"));
}

TEST_F(EventSystemTest, AMouseHoverEntersAndExitsWithoutAPress) {
  GameObject& canvas = MakeCanvas();
  auto& recorder = MakeImage(canvas, "Target", {0, 0}, {200, 200}).AddComponent<PointerRecorder>();
  // Set by hand because the fixture's helpers leave the last flag, the one for hovering, unset. No
  // button flag is set, so no press is involved.
  pointer = {{50, 50}, false, false, false, true};
  Step();
  pointer.position = {500, 500};
  Step();
  EXPECT_THAT(recorder.events, ElementsAre("enter", "exit"));
}

TEST_F(EventSystemTest, DestroyedTargetsAreForgotten) {
  GameObject& canvas = MakeCanvas();
  GameObject& button = MakeImage(canvas, "Button", {0, 0}, {200, 200});
  button.AddComponent<Button>();
  PressAt({50, 50});
  // The button is both pressed and selected at this point, so the event system has two references
  // to let go.
  Destroy(button);
  Step();
  EXPECT_EQ(Events().CurrentSelected(), nullptr);
  // Nothing is expected of this release except that it gets through a frame after the pressed
  // object is gone.
  ReleaseAt({50, 50});
}

}  // namespace
}  // namespace bp::ui::test
