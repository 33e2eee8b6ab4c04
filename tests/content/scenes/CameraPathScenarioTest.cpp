// Through rounds and the reloads between them, no frame is drawn from under the ground or
// from inside a wall or a prop: such a view shows the player nothing but a flat colour.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/RenderService.h"
#include "platform/render/Renderer.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

// Keeps where each drawn frame was seen from.
class ViewRecorder final : public Renderer {
 public:
  explicit ViewRecorder(std::vector<Vec3>& eyes) : eyes_(eyes) {}
  std::string_view Name() const override { return "view recorder"; }
  bool DrawsFrames() const override { return true; }
  void Draw(const RenderFrame& frame) override {
    if (frame.hasCamera) eyes_.push_back(frame.view.position);
  }
  void DrawUi(const ui::UiDrawList&, const text::GlyphAtlas*) override {}
  RenderStats LastStats() const override { return {}; }
  bool ReadPixels(Image&) override { return false; }

 private:
  std::vector<Vec3>& eyes_;
};

// What a view may not start in: the ground and the level's walls and props, not the
// characters, whom the close-ups come near.
constexpr LayerMask kSolid = LayerMask{(1u << Layers::kDefault) | (1u << Layers::kGround)};
constexpr float kLensRadius = 0.05f;

// Where `eye` is inside something, or empty.
std::string Inside(Vec3 eye) {
  for (const Collider* solid : Physics::OverlapSphere(eye, kLensRadius, kSolid)) {
    return "inside " + solid->Owner().Name();
  }
  const auto ground =
      Physics::Raycast(eye, Vec3(0.0f, 1.0f, 0.0f), 50.0f, LayerMask::Of(Layers::kGround));
  return ground ? "under " + ground->collider->Owner().Name() : std::string();
}

class CameraPathScenarioTest : public ScenarioFixture,
                               public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  CameraPathScenarioTest() : ScenarioFixture(/*autoplay=*/true) {
    Random::Seed(GetParam());
    engine.AddService<CameraBrain>();
    engine.AddService<RenderService>(std::make_unique<ViewRecorder>(eyes), PixelSize{540, 1170});
  }

  std::vector<Vec3> eyes;
};

TEST_P(CameraPathScenarioTest, NoFrameIsSeenFromInsideTheGroundOrAWall) {
  StartGame();
  std::vector<std::string> faults;
  std::size_t checked = 0;
  const bool played = StepUntil(
      [&] {
        for (; checked < eyes.size(); ++checked) {
          const std::string where = Inside(eyes[checked]);
          if (!where.empty() && faults.size() < 5) {
            faults.push_back(fmt::format("round {}, frame {}: {} at ({:.2f}, {:.2f}, {:.2f})",
                                         TournamentController::Round, checked, where,
                                         eyes[checked].x, eyes[checked].y, eyes[checked].z));
          }
        }
        return TournamentController::Round >= 4;
      },
      240.0);
  ASSERT_TRUE(played) << "four rounds were played";
  EXPECT_GT(eyes.size(), 1000u);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Seeds, CameraPathScenarioTest, ::testing::Values(1u, 3u, 7u));

}  // namespace
}  // namespace bp::test
