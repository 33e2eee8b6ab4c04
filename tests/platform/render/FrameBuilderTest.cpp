#include "platform/render/FrameBuilder.h"

#include "platform/engine/Find.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderService.h"
#include "platform/render/TrailRenderer.h"
#include "support/EngineFixture.h"

namespace bp::test {
namespace {

class FrameBuilderTest : public EngineFixture {
 protected:
  FrameBuilderTest() {
    GameObject& eye = Create("Camera");
    eye.AddComponent<Camera>();
    eye.GetTransform().SetPosition({0.0f, 2.0f, -10.0f});
  }

  RenderFrame Build() {
    RenderFrame frame;
    FrameBuilder builder;
    builder.Build(frame, RenderSettings{}, PixelSize{100, 200});
    return frame;
  }
};

TEST_F(FrameBuilderTest, RenderersOfOneMeshShareABatchWhateverTheirColour) {
  for (int i = 0; i < 30; ++i) {
    AddPrimitive(Create("Part"), PrimitiveShape::Capsule,
                 Color::Hex(0x100000u * static_cast<unsigned>(i)));
  }
  AddPrimitive(Create("Head"), PrimitiveShape::Sphere, Color::White());
  AddPrimitive(Create("Hidden"), PrimitiveShape::Sphere, Color::White()).SetEnabled(false);
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.batches.size(), 2u);
  EXPECT_EQ(frame.batches[0].instances.size(), 30u);
  EXPECT_EQ(frame.batches[1].instances.size(), 1u);
}

TEST_F(FrameBuilderTest, TransparentAndUnlitMaterialsGetBatchesOfTheirOwn) {
  AddPrimitive(Create("Solid"), PrimitiveShape::Box, Color::White());
  AddPrimitive(Create("Glass"), PrimitiveShape::Box, Color::White().WithAlpha(0.5f));
  AddPrimitive(Create("Marker"), PrimitiveShape::Box, Color::White())
      .GetMaterial()
      .SetShader(ShaderKind::Unlit);
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.batches.size(), 3u);
  EXPECT_FALSE(frame.batches[0].transparent);
  EXPECT_TRUE(frame.batches[1].transparent);
  EXPECT_EQ(frame.batches[2].shader, ShaderKind::Unlit);
}

TEST_F(FrameBuilderTest, LinesBecomeRibbonsOfTwoVerticesPerPoint) {
  auto& line = Create("Aim").AddComponent<LineRenderer>();
  line.SetPositions({{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {1, 0, 10}});  // one repeat, dropped
  const RenderFrame frame = Build();
  EXPECT_EQ(frame.ribbons.vertices.size(), 6u);
  EXPECT_EQ(frame.ribbons.indices.size(), 12u);
}

TEST_F(FrameBuilderTest, ATrailKeepsPointsForItsTime) {
  GameObject& ball = Create("Ball");
  auto& trail = ball.AddComponent<TrailRenderer>();
  trail.time = 0.45f;
  for (int i = 0; i < 10; ++i) {
    ball.GetTransform().Translate({0.0f, 0.0f, 1.0f});
    Step(1, 0.1);
  }
  EXPECT_EQ(trail.Points().size(), 5u);  // those recorded in the last 0.45 s
  trail.emitting = false;
  Step(10, 0.1);
  EXPECT_TRUE(trail.Points().empty());
}

TEST_F(FrameBuilderTest, WithoutACameraTheFrameHoldsOnlyTheClear) {
  Destroy(*FindFirst<Camera>());
  Step();
  AddPrimitive(Create("Box"), PrimitiveShape::Box, Color::White());
  const RenderFrame frame = Build();
  EXPECT_FALSE(frame.hasCamera);
  EXPECT_TRUE(frame.batches.empty());
}

TEST_F(FrameBuilderTest, TheNullRendererReportsThatItCannotTakeAScreenshot) {
  auto& service = engine.AddService<RenderService>(std::make_unique<NullRenderer>());
  service.RequestScreenshot("/tmp/never.png");
  Step();
  EXPECT_FALSE(service.ScreenshotPending());
  EXPECT_FALSE(service.LastScreenshotWritten());
  EXPECT_TRUE(log->Contains("the null renderer draws nothing"));
}

}  // namespace
}  // namespace bp::test
