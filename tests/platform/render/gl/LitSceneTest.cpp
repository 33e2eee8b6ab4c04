#include <cstdlib>

#include "platform/render/MeshRenderer.h"
#include "platform/render/Png.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Sun.h"
#include "support/GlFixture.h"

namespace bp::test {
namespace {

constexpr Color kGround = Color::Hex(0x7BC96F);
constexpr Color kRed = Color::Hex(0xE8473C);
constexpr Color kBlue = Color::Hex(0x3C7BE8);

class LitSceneTest : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    if (IsSkipped()) return;
    GameObject& eye = Create("Camera");
    eye.SetTag(Camera::kMainCameraTag);
    camera = &eye.AddComponent<Camera>();
    eye.GetTransform().SetPosition({0.0f, 6.0f, -10.0f});
    eye.GetTransform().LookAt({0.0f, 0.0f, 2.0f});

    GameObject& sun = Create("Sun");
    sun.AddComponent<Sun>().shadowStrength = 0.8f;
    sun.GetTransform().SetRotation(Euler(50.0f, 30.0f, 0.0f));

    GameObject& ground = Create("Ground");
    AddPrimitive(ground, PrimitiveShape::Plane, kGround);
    ground.GetTransform().SetLocalScale({40.0f, 1.0f, 40.0f});

    // Red on the left, blue on the right of the view.
    red = &Create("Red");
    AddPrimitive(*red, PrimitiveShape::Box, kRed);
    red->GetTransform().SetPosition({-2.0f, 1.0f, 2.0f});
    red->GetTransform().SetLocalScale(Vec3{2.0f});
    GameObject& blue = Create("Blue");
    AddPrimitive(blue, PrimitiveShape::Sphere, kBlue);
    blue.GetTransform().SetPosition({2.5f, 1.0f, 2.0f});
    blue.GetTransform().SetLocalScale(Vec3{2.0f});
  }

  // The pixel under a world point, counted from the image's top left.
  Color PixelAt(const Image& image, Vec3 world) const {
    const Vec3 screen = camera->WorldToScreenPoint(world);
    return image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
  }

  // Ground in the red box's shadow: the sun shines along +Z and +X (pitched down), so the
  // shadow falls beyond the box.
  static Vec3 ShadowSpot() {
    const Vec3 sunDirection = ForwardOf(Euler(50.0f, 30.0f, 0.0f));
    const Vec3 flat = glm::normalize(Vec3{sunDirection.x, 0.0f, sunDirection.z});
    return Vec3{-2.0f, 0.0f, 2.0f} + flat * 1.6f;
  }

  Camera* camera = nullptr;
  GameObject* red = nullptr;
};

// Red dominates red, and so on: lighting may scale a colour but keeps its hue.
void ExpectHue(Color pixel, Color expected, const char* what) {
  const Vec3 p = glm::normalize(pixel.Rgb());
  const Vec3 e = glm::normalize(expected.Rgb());
  EXPECT_GT(glm::dot(p, e), 0.97f)
      << what << ": got " << pixel.r << ", " << pixel.g << ", " << pixel.b;
}

float Brightness(Color c) {
  return c.r + c.g + c.b;
}

TEST_F(LitSceneTest, DrawsSkyGroundAndPrimitivesWhereTheCameraProjectsThem) {
  const Image image = DrawFrame();
  if (const char* path = std::getenv("BP_RENDER_TEST_PNG")) WritePng(path, image);
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);

  ExpectHue(PixelAt(image, {-2.0f, 1.5f, 1.0f}), kRed, "box");
  ExpectHue(PixelAt(image, {2.5f, 1.0f, 1.0f}), kBlue, "sphere");
  ExpectHue(PixelAt(image, {0.0f, 0.0f, -3.0f}), kGround, "ground");
  // The top rows look at the sky: bright and blue-ish.
  const Color sky = image.At(kWidth / 2, 2);
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(Brightness(sky), 1.8f);
}

TEST_F(LitSceneTest, TheBoxCastsAShadowAwayFromTheSun) {
  const Image image = DrawFrame();
  const Color shadowed = PixelAt(image, ShadowSpot());
  const Color open = PixelAt(image, {-2.0f, 0.0f, -0.5f});  // in front, facing the sun
  ExpectHue(open, kGround, "lit ground");
  EXPECT_LT(Brightness(shadowed), Brightness(open) * 0.8f);
}

// A still scene keeps its shadow map, and the frame looks the same as when it was drawn;
// a caster that moves has it drawn again, its shadow moved with it.
TEST_F(LitSceneTest, TheShadowMapIsDrawnOnlyWhenACasterMoves) {
  const Image first = DrawFrame();
  EXPECT_TRUE(service->LastStats().shadowMapDrawn);
  const Image still = DrawFrame();
  EXPECT_FALSE(service->LastStats().shadowMapDrawn);
  EXPECT_EQ(still.rgba, first.rgba);

  const Vec3 shadowSpot = ShadowSpot();
  const float shadowedBefore = Brightness(PixelAt(still, shadowSpot));
  red->GetTransform().Translate({0.0f, 0.0f, -6.0f});
  const Image moved = DrawFrame();
  EXPECT_TRUE(service->LastStats().shadowMapDrawn);
  EXPECT_GT(Brightness(PixelAt(moved, shadowSpot)), shadowedBefore * 1.2f);
}

TEST_F(LitSceneTest, ZeroSaturationTurnsTheFrameGrey) {
  Create("Volume").AddComponent<PostProcessVolume>().colorAdjustments =
      ColorAdjustments{.saturation = -100.0f};
  const Image image = DrawFrame();
  const Color box = PixelAt(image, {-2.0f, 1.5f, 1.0f});
  EXPECT_NEAR(box.r, box.g, 0.02f);
  EXPECT_NEAR(box.g, box.b, 0.02f);
}

TEST_F(LitSceneTest, AMaterialInstanceRecoloursOneRendererOnly) {
  GameObject& twin = Create("Twin");
  auto& twinRenderer = twin.AddComponent<MeshRenderer>(
      PrimitiveMesh(PrimitiveShape::Box), red->GetComponent<MeshRenderer>()->SharedMaterial());
  twin.GetTransform().SetPosition({-2.0f, 1.0f, 8.0f});
  twin.GetTransform().SetLocalScale(Vec3{2.0f});
  twinRenderer.GetMaterial().SetColor("_Color", kBlue);

  const Image image = DrawFrame();
  ExpectHue(PixelAt(image, {-2.0f, 1.5f, 1.0f}), kRed, "shared box");
  ExpectHue(PixelAt(image, {-2.0f, 1.5f, 7.0f}), kBlue, "instanced box");
}

// A 2 x 2 atlas of four colours; the box wears the blue texel only, on every part of its face.
TEST_F(LitSceneTest, ARegionOfAnAtlasShowsOnlyItsOwnTexels) {
  const std::vector<std::uint8_t> texels = {255, 0,   0, 255, 0,   0,   255, 255,
                                            0,   255, 0, 255, 255, 255, 0,   255};
  const auto atlas = std::make_shared<const Texture>("Atlas", 2, 2, texels, TextureFilter::Point);
  Material& material = red->GetComponent<MeshRenderer>()->GetMaterial();
  material.SetColor("_Color", Color::White());
  material.SetTexture("_MainTex", std::make_shared<const Texture>("Blue", atlas, 1, 0, 1, 1));
  const Image image = DrawFrame();
  for (float x : {-2.6f, -1.4f}) {
    for (float y : {0.4f, 1.6f})
      ExpectHue(PixelAt(image, {x, y, 1.0f}), Color::Hex(0x0000FF), "box");
  }
}

TEST_F(LitSceneTest, SolidColourClearFillsTheBackground) {
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = Color::Hex(0xFF00FF);
  const Image image = DrawFrame();
  const Color corner = image.At(kWidth / 2, 1);
  EXPECT_NEAR(corner.r, 1.0f, 0.01f);
  EXPECT_NEAR(corner.g, 0.0f, 0.01f);
  EXPECT_NEAR(corner.b, 1.0f, 0.01f);
}

TEST_F(LitSceneTest, ATinyOrEmptyFrameNeitherFailsNorDrawsGarbage) {
  service->SetFrameSize({1, 1});
  const Image tiny = DrawFrame();
  EXPECT_EQ(tiny.width, 1);
  EXPECT_EQ(tiny.height, 1);
  EXPECT_EQ(tiny.At(0, 0).a, 1.0f);
  // A minimised window: nothing is drawn, the last frame stays readable.
  service->SetFrameSize({0, 0});
  Step();
  EXPECT_EQ(service->LastStats().drawCalls, 0);
  Image last;
  EXPECT_TRUE(service->Backend().ReadPixels(last));
}

// A window grown past what the GPU can hold skips its frames instead of failing, and draws
// again once it is back within reach.
TEST_F(LitSceneTest, AFrameTooLargeForTheGpuIsSkipped) {
  service->SetFrameSize({100000, 10});
  Step();
  EXPECT_EQ(service->LastStats().drawCalls, 0);
  Image image;
  EXPECT_FALSE(service->Backend().ReadPixels(image));
  service->SetFrameSize({kWidth, kHeight});
  EXPECT_EQ(DrawFrame().width, kWidth);
  EXPECT_GT(service->LastStats().drawCalls, 0);
}

// A scene loading behind the start-up scene has no camera for a frame: that is no news,
// a camera missing for half a second is, once for each stretch without one.
TEST_F(LitSceneTest, OnlyALastingLackOfACameraIsReported) {
  camera->Owner().SetActive(false);
  Step(29);
  EXPECT_EQ(log->Count(LogLevel::Warning, "no active camera"), 0);
  Step(60);
  EXPECT_EQ(log->Count(LogLevel::Warning, "no active camera"), 1);
  camera->Owner().SetActive(true);
  Step();
  camera->Owner().SetActive(false);
  Step(30);
  EXPECT_EQ(log->Count(LogLevel::Warning, "no active camera"), 2);
}

// Between a scene unloading and the next one's camera coming up, the last view stays on
// the screen instead of a bare clear.
TEST_F(LitSceneTest, WithoutACameraTheLastViewStays) {
  const Image seen = DrawFrame();
  camera->Owner().SetActive(false);
  const Image held = DrawFrame();
  ExpectHue(held.At(kWidth / 4, kHeight / 2), seen.At(kWidth / 4, kHeight / 2), "held view");
  int differing = 0;
  for (int y = 0; y < kHeight; y += 7) {
    for (int x = 0; x < kWidth; x += 7) {
      const Color a = seen.At(x, y);
      const Color b = held.At(x, y);
      differing += glm::length(a.Rgb() - b.Rgb()) > 0.02f ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0) << "pixels that changed without a camera";
}

// A camera holding its last view shows that frame however the world moves, and says nothing
// of a missing camera; let go, it shows the world as it now is.
TEST_F(LitSceneTest, AHeldViewStandsStillUntilItIsLetGo) {
  const Vec3 redSpot{-2.0f, 1.0f, 2.0f};
  const Image seen = DrawFrame();
  camera->holdsLastView = true;
  red->GetTransform().SetPosition({-2.0f, 1.0f, 30.0f});
  service->SetSceneScale(0.5f);  // a light frame lets the scale move
  Step(40);
  const Image held = DrawFrame();
  ExpectHue(PixelAt(held, redSpot), kRed, "the held frame");
  EXPECT_EQ(log->Count(LogLevel::Warning, "no active camera"), 0);

  camera->holdsLastView = false;
  const Image live = DrawFrame();
  EXPECT_GT(glm::length(PixelAt(live, redSpot).Rgb() - PixelAt(seen, redSpot).Rgb()), 0.1f)
      << "the box has gone from where it stood";
}

}  // namespace
}  // namespace bp::test
