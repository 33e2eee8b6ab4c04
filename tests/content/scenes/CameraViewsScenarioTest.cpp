// The round's views through the real scenes and the real camera on a portrait phone screen:
// what each view is for stays whole on the screen, and nothing passes right by the lens.

#include <gtest/gtest.h>

#include <memory>

#include "ScenarioFixture.h"
#include "platform/anim/Rig.h"
#include "platform/engine/Find.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/RenderService.h"
#include "platform/render/Renderer.h"
#include "progress/GameDataX.h"
#include "tournament/CameraManager.h"

namespace bp::test {
namespace {

using Core::CameraView;
using MainGame::Management::GameState;

// The level of the cycle played with eggs.
constexpr int kEggLevelGamesWon = 7;

class CameraViewsScenarioTest : public ScenarioFixture {
 protected:
  CameraViewsScenarioTest() : ScenarioFixture(true) {
    engine.AddService<RenderService>(std::make_unique<NullRenderer>(), PixelSize{1080, 2340});
    engine.AddService<CameraBrain>();
  }

  static bool Showing(CameraView view) {
    const auto* cameras = FindFirst<Core::CameraManager>();
    return cameras && cameras->ActiveCamera() == cameras->GetCamera(view);
  }

  static Vec3 Seen(Vec3 world) { return Camera::Main()->WorldToViewportPoint(world); }
};

TEST_F(CameraViewsScenarioTest, OverTheShoulderTheThrowerShowsWholeFromHeadToHand) {
  GameDataX::Statistics::SetGamesWon(kEggLevelGamesWon);
  GameDataX::Set(SettingsKeys::ShootingMode, 1);
  StartGame();
  ASSERT_EQ(WaitForRoundPhase(), GameState::Hitting) << "the first round is the main player's";
  ASSERT_TRUE(StepUntil([] { return Showing(CameraView::ShootingTPS); }, 20.0));
  Step(120);  // the blend into the view is over
  Transform& body = Player().GetTransform();
  // A shoulder's outside is about this far beyond its joint.
  constexpr float kShoulder = 0.2f;
  struct Point {
    const char* what;
    rig::Part part;
    float outwards;  // along his right
  };
  const Point points[] = {{"head", rig::Part::Head, 0.0f},
                          {"left shoulder", rig::Part::UpperArmL, -kShoulder},
                          {"right shoulder", rig::Part::UpperArmR, kShoulder},
                          {"throwing hand", rig::Part::HandR, 0.0f}};
  for (int sample = 0; sample < 4; ++sample) {
    ASSERT_TRUE(Showing(CameraView::ShootingTPS)) << "sample " << sample;
    for (const Point& point : points) {
      const Transform* bone = rig::FindPart(body, point.part);
      ASSERT_NE(bone, nullptr) << point.what;
      const Vec3 seen = Seen(bone->Position() + body.Right() * point.outwards);
      EXPECT_GT(seen.x, 0.02f) << point.what << ", sample " << sample;
      EXPECT_LT(seen.x, 0.98f) << point.what << ", sample " << sample;
      EXPECT_GT(seen.y, 0.02f) << point.what << ", sample " << sample;
      EXPECT_LT(seen.y, 0.98f) << point.what << ", sample " << sample;
    }
    Step(20);
  }
}

}  // namespace
}  // namespace bp::test
