#include "content/maps/MapPreview.h"

#include "content/props/BottleCircle.h"
#include "content/props/PropKit.h"
#include "platform/engine/Assert.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Sun.h"

namespace content {
namespace {

// Indexed by seat, so it needs kMaxSeats colours; an initialiser left out would compile and give
// that seat a default colour.
constexpr bp::Color kStandIns[kMaxSeats] = {bp::Color::Hex(0xFFFFFF), bp::Color::Hex(0xFF5A5F),
                                            bp::Color::Hex(0x3A86FF), bp::Color::Hex(0xFFBE0B),
                                            bp::Color::Hex(0x8338EC), bp::Color::Hex(0x06D6A0),
                                            bp::Color::Hex(0xFB5607), bp::Color::Hex(0x118AB2),
                                            bp::Color::Hex(0xEF476F), bp::Color::Hex(0x073B4C)};

void StandIns(bp::Scene& scene, int count) {
  PropKit kit;
  bp::Transform& group = scene.CreateObject("Characters").GetTransform();
  const std::vector<SeatPose> seats = SeatPlacements(count);
  for (std::size_t i = 0; i < seats.size(); ++i) {
    // The seat group carries the position and the turn towards the circle's centre, so body and
    // nose can be placed in plain local coordinates, with +Z as the front.
    bp::GameObject& seat = kit.Group(group, "Character", seats[i].position);
    seat.GetTransform().SetLocalRotation(seats[i].rotation);
    kit.Part(seat.GetTransform(), "Body", bp::PrimitiveShape::Capsule, kStandIns[i],
             {{0.0f, 0.85f, 0.0f}, {0.55f, 0.85f, 0.55f}});
    // A nose shows which way the stand-in faces.
    kit.Part(seat.GetTransform(), "Nose", bp::PrimitiveShape::Sphere, bp::Color::Hex(0x2B2B35),
             {{0.0f, 1.35f, 0.26f}, bp::Vec3{0.14f}});
  }
}

void Lights(bp::Scene& scene) {
  bp::GameObject& sun = scene.CreateObject("Sun");
  bp::Sun& light = sun.AddComponent<bp::Sun>();
  light.intensity = 0.72f;
  light.shadowStrength = 0.45f;
  sun.GetTransform().SetRotation(bp::Euler(55.0f, -30.0f, 0.0f));
}

void MainCamera(bp::Scene& scene, const CourseLayout& layout, const MapPreviewOptions& options) {
  const bp::Transform* anchor = layout.CameraAnchor(options.view);
  // The view is looked up by name, so it has to be one of the anchors the course frame made; an
  // unknown name gives null and stops here.
  BP_ASSERT(anchor, "the preview's view has an anchor on the course");
  bp::GameObject& eye = scene.CreateObject("Main Camera");
  eye.SetTag(bp::Camera::kMainCameraTag);
  eye.AddComponent<bp::Camera>().fieldOfView = options.fieldOfView;
  // Copies the anchor's pose once. The camera is not its child, so moving the anchor later leaves
  // the view alone.
  eye.GetTransform().SetPositionAndRotation(anchor->Position(), anchor->Rotation());
}

}  // namespace

bp::GameObject& BuildMapPreview(bp::Scene& scene, const Map& map,
                                const MapPreviewOptions& options) {
  bp::GameObject& root = bp::InstantiateIn(scene, map.objectTemplate);
  root.SetName(map.nameInAnalytics);
  bp::InstantiateIn(scene, BottleCircleTemplate()).SetName("BottleCircle");
  StandIns(scene, options.characters);
  Lights(scene);
  // The layout belongs to the root object and is just borrowed here.
  const CourseLayout* layout = root.GetComponent<CourseLayout>();
  BP_ASSERT(layout, "a map's template adds its course layout");
  MainCamera(scene, *layout, options);
  return root;
}

void ApplyMapSky(bp::RenderSettings& settings, const MapPalette& palette) {
  settings.skyTop = palette.skyTop;
  settings.skyHorizon = palette.skyHorizon;
  // The horizon colour is used again below, so no second band of colour shows under the skyline.
  settings.skyBottom = palette.skyHorizon;
  // Mostly neutral, so that the palette reads true; a touch of sky and ground for unity.
  settings.ambientSky = bp::Lerp(bp::Color::Hex(0x6C707C), palette.skyTop, 0.12f);
  settings.ambientGround = bp::Lerp(bp::Color::Hex(0x4A4440), palette.ground, 0.2f);
}

}  // namespace content
