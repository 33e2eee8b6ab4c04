#include <cstdlib>
#include <set>

#include "content/maps/MapData.h"
#include "content/maps/MapPreview.h"
#include "platform/render/Png.h"
#include "support/GlFixture.h"

namespace content {
namespace {

class MapScreenshotTest : public bp::test::GlFixture,
                          public ::testing::WithParamInterface<std::size_t> {};

// Quantised to 4 bits a channel, so that shading steps of one colour count once.
int DistinctColours(const bp::Image& image) {
  std::set<int> colours;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    colours.insert((image.rgba[i] >> 4) << 8 | (image.rgba[i + 1] >> 4) << 4 |
                   (image.rgba[i + 2] >> 4));
  }
  return static_cast<int>(colours.size());
}

float Brightness(bp::Color c) {
  return c.r + c.g + c.b;
}

// The mean of a short run of pixels on the track, left of the centre line's dashes.
bp::Color TrackSample(const bp::Image& image) {
  bp::Vec3 sum{0.0f};
  constexpr int kRun = 9;
  for (int i = 0; i < kRun; ++i)
    sum += image.At(image.width * 2 / 5 + i, image.height * 2 / 3).Rgb();
  sum /= static_cast<float>(kRun);
  return {sum.x, sum.y, sum.z, 1.0f};
}

TEST_P(MapScreenshotTest, TheFollowViewShowsSkyCourseAndCircle) {
  if (IsSkipped()) return;
  const MapCatalog catalog = LoadMaps();
  const Map& map = catalog.maps.at(GetParam());
  ApplyMapSky(service->Settings(), map.palette);
  BuildMapPreview(*scene, map, {.characters = 5});
  const bp::Image image = DrawFrame();
  if (const char* folder = std::getenv("BP_MAP_TEST_PNG")) {
    bp::WritePng(std::string(folder) + "/" + map.nameInAnalytics + "_test.png", image);
  }
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  EXPECT_GT(DistinctColours(image), 40) << "a dressed course, not a blank frame";

  // The top rows are sky, the middle the track the camera looks down.
  const bp::Color sky = image.At(kWidth / 2, 2);
  EXPECT_GT(sky.b, sky.r);
  EXPECT_NEAR(Brightness(TrackSample(image)), Brightness(map.palette.track), 0.6f);
  EXPECT_GT(service->LastStats().drawCalls, 0);
  EXPECT_LT(service->LastStats().drawCalls, 40) << "the renderer batches the course";
}

INSTANTIATE_TEST_SUITE_P(EveryShootingMap, MapScreenshotTest, ::testing::Values(0u, 1u, 2u));

}  // namespace
}  // namespace content
