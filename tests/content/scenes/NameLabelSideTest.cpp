// The spin seen from straight above: no name label stands on the bottle's disc.

#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "characters/SeatPlacement.h"
#include "content/scenes/NameLabelSide.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/RenderService.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace bp::test {
namespace {

// Metres round the bottle that its red disc covers.
constexpr float kDiscRadius = 0.9f;
// The view straight down, once its blend in has ended.
constexpr float kSettledAbove = -0.95f;

class NameLabelSideTest : public ScenarioFixture {
 protected:
  NameLabelSideTest() : ScenarioFixture(/*autoplay=*/true) {
    Random::Seed(3);
    engine.AddService<CameraBrain>();
    engine.AddService<RenderService>(std::make_unique<NullRenderer>(), PixelSize{540, 1170});
  }

  // The disc's bounds on the screen, seen from `eye`.
  static ui::UiRect Disc(const Camera& eye) {
    const Vec3 centre = SeatPlacement::circleCentre;
    ui::UiRect box{Vec2(1e9f), Vec2(-1e9f)};
    for (const Vec3 edge : {Vec3(kDiscRadius, 0, 0), Vec3(-kDiscRadius, 0, 0),
                            Vec3(0, 0, kDiscRadius), Vec3(0, 0, -kDiscRadius)}) {
      const Vec2 at = Vec2(eye.WorldToScreenPoint(centre + edge));
      box.min = glm::min(box.min, at);
      box.max = glm::max(box.max, at);
    }
    return box;
  }
};

TEST_F(NameLabelSideTest, SeenFromAboveNoLabelStandsOnTheDisc) {
  StartGame();
  int topDownFrames = 0;
  int onTheDisc = 0;
  StepUntil(
      [&] {
        const Camera* eye = Camera::Main();
        // Settled above the circle, not on the way there.
        if (!eye || eye->GetTransform().Forward().y > kSettledAbove) return false;
        ++topDownFrames;
        const ui::UiRect disc = Disc(*eye);
        for (const auto* side : FindAll<content::scenes::NameLabelSide>()) {
          const auto* pill = side->Owner().GetComponentInChildren<ui::Image>();
          if (!pill || !side->Owner().ActiveInHierarchy()) continue;
          const ui::UiRect box = pill->GetComponent<ui::RectTransform>()->Frame().ScreenBounds();
          const bool covers = box.min.x < disc.max.x && disc.min.x < box.max.x &&
                              box.min.y < disc.max.y && disc.min.y < box.max.y;
          onTheDisc += covers ? 1 : 0;
        }
        return topDownFrames >= 120;
      },
      120.0);
  ASSERT_GE(topDownFrames, 60) << "the spin was seen from above";
  EXPECT_EQ(onTheDisc, 0) << "label frames on the disc";
}

}  // namespace
}  // namespace bp::test
