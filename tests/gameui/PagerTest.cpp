// The pager in a canvas: the panel follows a drag, a release past the threshold snaps to
// the next page and lights its dot, a short one springs back.

#include <gtest/gtest.h>

#include "gameui/PageDots.h"
#include "gameui/PageSwiper.h"
#include "platform/input/Input.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElement.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class PagerTest : public EngineFixture {
 protected:
  // The pages and dots are wired up between BeginBuild and EndBuild. The test fills in neither the
  // swiper's `rect` nor the list of lit circles, so the components must find these themselves:
  // each dot needs its child "Lit" for that.
  PagerTest() {
    GameDataX::SetStore(&store);
    engine.Components().BeginBuild();
    auto& canvasObject = Create("Canvas");
    canvasObject.AddComponent<ui::Canvas>();
    GameObject& panel = ui::CreateElement(*scene, canvasObject, {{0, 0}, {2598, 400}}, "Pages");
    swiper = &panel.AddComponent<PageSwiper>();
    swiper->totalPages = 3;
    GameObject& dotsRow = ui::CreateElement(*scene, canvasObject, {{0, 0}, {300, 50}}, "Dots");
    for (int i = 0; i < 3; ++i) {
      GameObject& dot = ui::CreateElement(*scene, dotsRow, {{0, 0}, {50, 50}}, "Dot");
      ui::CreateElement(*scene, dot, {{0, 0}, {50, 50}}, "Lit");
    }
    dots = &dotsRow.AddComponent<PageDots>();
    swiper->pageDots = dots;
    engine.Components().EndBuild();
    Step();
  }
  // The store is a member of the fixture, so the global pointer to it must be dropped before it
  // dies.
  ~PagerTest() override { GameDataX::SetStore(nullptr); }

  float PanelX() const { return swiper->rect->AnchoredPosition().x; }
  bool Lit(int dot) const { return dots->dotsActivatedCircles[dot]->ActiveSelf(); }
  // A drag from the middle of the screen by `fraction` of its width to the left.
  void Swipe(float fraction) {
    // On a screen 1000 wide, 0.1 drags from 500 to 400, and 0.5 reaches the left edge. A negative
    // fraction drags to the right. No frame runs in here, so the caller must step to see the panel
    // settle.
    const float width = static_cast<float>(Input::ScreenWidth());
    ui::PointerEvent event;
    event.pressPosition = {width / 2.0f, 100.0f};
    event.position = {width / 2.0f - fraction * width, 100.0f};
    swiper->OnDrag(event);
    swiper->OnEndDrag(event);
  }

  MemorySettingsStore store;
  PageSwiper* swiper = nullptr;
  PageDots* dots = nullptr;
};

TEST_F(PagerTest, TheFirstDotIsLitAndOnlyIt) {
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  EXPECT_FALSE(Lit(2));
}

// Nothing is released and no frame runs, so the panel must move within OnDrag itself.
TEST_F(PagerTest, ADragMovesThePanelWithTheFinger) {
  const float rest = PanelX();
  ui::PointerEvent event;
  event.pressPosition = {300.0f, 100.0f};
  event.position = {200.0f, 100.0f};
  swiper->OnDrag(event);
  EXPECT_LT(PanelX(), rest);
  EXPECT_EQ(swiper->rect->AnchoredPosition().y, 0.0f) << "only sideways";
}

TEST_F(PagerTest, ALongSwipeSnapsToTheNextPageAndAShortOneSpringsBack) {
  const float rest = PanelX();
  // 0.1 is below the turning threshold of 0.2, so the panel returns to exactly where it was.
  Swipe(0.1f);
  Step(60);
  EXPECT_FLOAT_EQ(PanelX(), rest);
  EXPECT_EQ(swiper->currentPage, 1);

  Swipe(0.5f);
  // Three frames after the release the panel must still be on its way. A jump would already have
  // put it a full page width to the left.
  Step(3);
  EXPECT_GT(PanelX(), rest - PageSwiper::kPageWidth) << "a smooth move, not a jump";
  Step(60);
  EXPECT_FLOAT_EQ(PanelX(), rest - PageSwiper::kPageWidth);
  EXPECT_EQ(swiper->currentPage, 2);
  EXPECT_FALSE(Lit(0));
  EXPECT_TRUE(Lit(1));

  // The second swipe starts while the snap from the first is still running. The end position must
  // still be exactly two page widths from the start, so neither the interrupted move nor the
  // refused page may leave an offset.
  Swipe(0.5f);
  Swipe(0.5f);  // past the last page: it stays
  Step(60);
  EXPECT_EQ(swiper->currentPage, 3);
  EXPECT_FLOAT_EQ(PanelX(), rest - 2.0f * PageSwiper::kPageWidth);
  EXPECT_TRUE(Lit(2));
  EXPECT_FALSE(Lit(1));
}

}  // namespace
}  // namespace bp::test
