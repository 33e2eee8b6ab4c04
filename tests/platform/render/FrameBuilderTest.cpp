#include "platform/render/FrameBuilder.h"

#include "platform/engine/Find.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderService.h"
#include "platform/render/Sun.h"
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

  RenderFrame Build(PixelSize size = {100, 200}) {
    RenderFrame frame;
    FrameBuilder builder;
    builder.Build(frame, RenderSettings{}, size);
    return frame;
  }

  // A sun shining straight down, its shadow box 60 m across in front of the camera.
  void AddSun() {
    GameObject& light = Create("Sun");
    light.AddComponent<Sun>();
    light.GetTransform().SetRotation(Euler(90.0f, 0.0f, 0.0f));
  }

  MeshRenderer& Ball(const char* name, Vec3 position, float size = 1.0f) {
    GameObject& object = Create(name);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(Vec3{size});
    return AddPrimitive(object, PrimitiveShape::Sphere, Color::White());
  }

  static std::size_t Instances(const std::vector<DrawBatch>& batches) {
    std::size_t count = 0;
    for (const DrawBatch& batch : batches) count += batch.instances.size();
    return count;
  }
};

// The camera stands at z = -10 looking down +Z; the sun's box reaches 60 m ahead of it.
// Under a sun straight overhead, only what stands over the view can shade it.
TEST_F(FrameBuilderTest, EachPassGetsOnlyWhatItsFrustumHolds) {
  AddSun();
  Ball("InView", {0.0f, 2.0f, 0.0f});
  Ball("AboveTheViewInTheSunsBox", {0.0f, 25.0f, 5.0f});
  Ball("BesideTheViewInTheSunsBox", {25.0f, 0.0f, 5.0f});
  Ball("FarOutOfBoth", {300.0f, 0.0f, 300.0f});
  Ball("BehindTheCameraOutOfBoth", {0.0f, 2.0f, -80.0f});
  const RenderFrame frame = Build();
  EXPECT_EQ(Instances(frame.batches), 1u);
  EXPECT_EQ(Instances(frame.shadowBatches), 2u);
}

TEST_F(FrameBuilderTest, SmallPartsAndGlassCastNoShadow) {
  AddSun();
  Ball("Head", {0.0f, 2.0f, 0.0f}, 0.5f);
  MeshRenderer& eye = Ball("Eye", {0.1f, 2.1f, -0.2f}, 0.08f);
  DropShadowIfSmall(eye);
  Ball("Bubble", {1.0f, 2.0f, 0.0f}).GetMaterial().SetTransparent(true);
  const RenderFrame frame = Build();
  EXPECT_FALSE(eye.castShadows);
  EXPECT_EQ(Instances(frame.batches), 3u);
  EXPECT_EQ(Instances(frame.shadowBatches), 1u);
}

// The shadow map needs no colours or textures: one batch a mesh, however the view splits it.
TEST_F(FrameBuilderTest, CastersOfOneMeshShareAShadowBatchWhateverTheirMaterial) {
  AddSun();
  Ball("Plain", {0.0f, 2.0f, 0.0f});
  Ball("Marker", {1.0f, 2.0f, 0.0f}).GetMaterial().SetShader(ShaderKind::Unlit);
  const RenderFrame frame = Build();
  EXPECT_EQ(frame.batches.size(), 2u);
  ASSERT_EQ(frame.shadowBatches.size(), 1u);
  EXPECT_EQ(frame.shadowBatches[0].instances.size(), 2u);
}

// A ball 1 m across is under 2 px wide 100 m away in a 200 px frame, and 86 px 2 m away.
TEST_F(FrameBuilderTest, PrimitivesTakeTheDetailOfTheirSizeOnScreen) {
  Ball("Near", {0.0f, 2.0f, -8.0f});
  Ball("Far", {0.0f, 2.0f, 90.0f});
  const RenderFrame small = Build();
  ASSERT_EQ(small.batches.size(), 2u);
  EXPECT_EQ(small.batches[0].mesh, PrimitiveMesh(PrimitiveShape::Sphere).get());
  EXPECT_EQ(small.batches[1].mesh, PrimitiveMesh(PrimitiveShape::Sphere, 0).get());
  // The same scene on a screen ten times as tall shows the far ball finer.
  const RenderFrame large = Build({1000, 2000});
  ASSERT_EQ(large.batches.size(), 2u);
  EXPECT_NE(large.batches[1].mesh, PrimitiveMesh(PrimitiveShape::Sphere, 0).get());
}

// A box 4.6 m across 3 m away rounds its edges 40 px wide: a sphere would need its
// finest sides for that, the rounded box's own edges are round enough one detail lower.
TEST_F(FrameBuilderTest, ARoundedBoxTakesTheDetailOfItsOwnEdges) {
  GameObject& object = Create("Crate");
  object.GetTransform().SetPosition({0.0f, 2.0f, -7.0f});
  object.GetTransform().SetLocalScale(Vec3{4.6f});
  AddPrimitive(object, PrimitiveShape::RoundedBox, Color::White());
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.batches.size(), 1u);
  EXPECT_EQ(frame.batches[0].mesh,
            PrimitiveMesh(PrimitiveShape::RoundedBox, kFinestDetail - 1).get());
}

// The 60 m shadow box in a 2048-texel map gives a ball 1.76 m across a radius of 30 texels:
// the finest detail to within one texel, the next one to within the two the shadow's blur
// hides.
TEST_F(FrameBuilderTest, ShadowCastersMayBeCoarserThanTheBlurShows) {
  AddSun();
  Ball("Near", {0.0f, 2.0f, -7.0f}, 1.76f);
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.batches.size(), 1u);
  ASSERT_EQ(frame.shadowBatches.size(), 1u);
  EXPECT_EQ(frame.batches[0].mesh, PrimitiveMesh(PrimitiveShape::Sphere).get());
  EXPECT_EQ(frame.shadowBatches[0].mesh,
            PrimitiveMesh(PrimitiveShape::Sphere, kFinestDetail - 1).get());
}

TEST_F(FrameBuilderTest, ARendererGivenItsOwnMeshKeepsIt) {
  MeshRenderer& renderer = Ball("Custom", {0.0f, 2.0f, 90.0f});
  const MeshPtr own = MakeSphere(5, 3);
  renderer.SetMesh(own);
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.batches.size(), 1u);
  EXPECT_EQ(frame.batches[0].mesh, own.get());
}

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

// Two prints of one 64 x 32 atlas: one batch, drawing the atlas, each instance its half.
TEST_F(FrameBuilderTest, RegionsOfOneAtlasShareABatch) {
  const auto atlas = std::make_shared<const Texture>(
      "Atlas", 64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255), TextureFilter::Point);
  const Vec4 halves[] = {{0.0f, 0.0f, 0.5f, 1.0f}, {0.5f, 0.0f, 0.5f, 1.0f}};
  for (int i = 0; i < 2; ++i) {
    AddPrimitive(Create("Torso"), PrimitiveShape::Capsule, Color::White())
        .GetMaterial()
        .SetTexture(material_property::kMainTex,
                    std::make_shared<const Texture>("Print", atlas, 32 * i, 0, 32, 32));
  }
  const RenderFrame frame = Build();
  ASSERT_EQ(frame.batches.size(), 1u);
  EXPECT_EQ(frame.batches[0].texture, atlas.get());
  ASSERT_EQ(frame.batches[0].instances.size(), 2u);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(frame.batches[0].instances[i].uvRect, halves[i]);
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

TEST_F(FrameBuilderTest, ADottedLineIsARowOfDotsThatShrinkAndFadeTowardsItsEnd) {
  auto& line = Create("Arc").AddComponent<LineRenderer>();
  line.SetPositions({{0, 0, 0}, {0, 0, 6}});
  line.dotSpacing = 2.0f;
  line.startWidth = 0.4f;
  line.endWidth = 0.1f;
  line.colorGradient = Gradient(Color::White(), Color::White().WithAlpha(0.2f));
  const RenderFrame frame = Build();
  const std::vector<RibbonVertex>& v = frame.ribbons.vertices;
  ASSERT_FALSE(v.empty());
  ASSERT_EQ(v.size() % 4, 0u) << "four dots of a centre and a rim each";
  const std::size_t perDot = v.size() / 4;
  const auto radius = [&](std::size_t dot) {
    return glm::distance(v[dot * perDot].position, v[dot * perDot + 1].position);
  };
  for (std::size_t dot = 0; dot < 4; ++dot) {
    EXPECT_NEAR(v[dot * perDot].position.z, 2.0f * static_cast<float>(dot), 1e-4f) << dot;
  }
  EXPECT_NEAR(radius(0), 0.2f, 1e-4f);
  EXPECT_NEAR(radius(3), 0.05f, 1e-4f);
  EXPECT_GT(v.front().color.a, v.back().color.a);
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
