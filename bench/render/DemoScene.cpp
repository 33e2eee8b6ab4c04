/*
 * Fills the caller's scene with a moving round for the renderer to draw. BuildDemoScene sets up
 * the camera and sun, then adds the static course, the characters and finally the effects. Each
 * character's Runner steps it along +z every frame and sends it back near the start before it
 * reaches the finish arch. The track, arch, wrap point and confetti are placed from the one course
 * length, so they shift together when it changes.
 */
#include "DemoScene.h"

#include <array>
#include <cstdint>

#include "content/characters/CharacterBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sun.h"
#include "platform/render/TrailRenderer.h"

namespace bp::bench {
namespace {

constexpr float kCourseLength = 60.0f;

// One trail colour per runner.
constexpr std::array<std::uint32_t, kCharacters> kTrailColours = {
    0x2D6CDF, 0xEE4266, 0x3A86FF, 0xFFBE0B, 0x06D6A0,
    0xEF476F, 0xFFD166, 0x073B4C, 0x2EC4B6, 0xFF9F1C};

// Keeps a character running down the course, back to the start at the end.
class Runner : public Component {
 public:
  explicit Runner(float speed) : speed_(speed) {}
  void OnFrame() override {
    Transform& t = GetTransform();
    Vec3 p = t.Position() + axis::Forward * (speed_ * Time::Delta());
    // Wraps past z 52, four units short of the arch at 56. x is left alone, which keeps each
    // runner in its lane.
    if (p.z > kCourseLength - 8.0f) {
      p.z = 2.0f;
      // Without the clear, the trail would join the old position to the new one and streak back
      // along the course. It sits on a child object, hence the search through the children; a
      // runner without one just moves on.
      if (auto* trail = Owner().GetComponentInChildren<TrailRenderer>()) trail->Clear();
    }
    t.SetPosition(p);
  }

 private:
  float speed_;
};

GameObject& Block(Scene& scene, const char* name, PrimitiveShape shape, Color color, Vec3 position,
                  Vec3 scale) {
  GameObject& object = scene.CreateObject(name);
  AddPrimitive(object, shape, color);
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetLocalScale(scale);
  return object;
}

void BuildCourse(Scene& scene) {
  Block(scene, "Ground", PrimitiveShape::Plane, Color::Hex(0x8BD46E), {0, 0, 20}, {160, 1, 200});
  Block(scene, "Track", PrimitiveShape::RoundedBox, Color::Hex(0xF3D9A4),
        {0, -0.16f, kCourseLength / 2}, {9, 0.4f, kCourseLength + 10});
  for (float side : {-1.0f, 1.0f}) {
    Block(scene, "Rail", PrimitiveShape::RoundedBox, Color::Hex(0xFFFFFF),
          {side * 4.9f, 0.25f, kCourseLength / 2}, {0.5f, 0.5f, kCourseLength + 10});
    for (int i = 0; i < 8; ++i) {
      // Posts stand every 7 units from z 4 to 53; each tree and its trunk stand 2 further on, at x
      // 9, 10 or 11 to either side.
      const float z = 4.0f + static_cast<float>(i) * 7.0f;
      Block(scene, "Post", PrimitiveShape::Cylinder, Color::Hex(i % 2 ? 0xFF5A5F : 0x3A86FF),
            {side * 4.9f, 0.6f, z}, {0.35f, 0.35f, 0.35f});
      Block(scene, "Tree", PrimitiveShape::Cone, Color::Hex(0x2FA84F),
            {side * (9.0f + static_cast<float>(i % 3)), 1.6f, z + 2.0f}, {2.2f, 3.2f, 2.2f});
      Block(scene, "Trunk", PrimitiveShape::Cylinder, Color::Hex(0x9C6B3F),
            {side * (9.0f + static_cast<float>(i % 3)), 0.2f, z + 2.0f}, {0.4f, 0.2f, 0.4f});
    }
  }
  for (int i = 0; i < 6; ++i) {
    Block(scene, "Cone", PrimitiveShape::Cone, Color::Hex(0xFF8C42),
          {-3.0f + static_cast<float>(i % 3) * 3.0f, 0.4f, 12.0f + static_cast<float>(i) * 6.0f},
          {0.6f, 0.8f, 0.6f});
  }
  // The finish arch.
  const float finish = kCourseLength - 4.0f;
  for (float side : {-1.0f, 1.0f}) {
    Block(scene, "Pillar", PrimitiveShape::Cylinder, Color::Hex(0xFFFFFF),
          {side * 4.6f, 2.0f, finish}, {0.6f, 2.0f, 0.6f});
  }
  Block(scene, "Banner", PrimitiveShape::RoundedBox, Color::Hex(0xEE4266), {0, 4.2f, finish},
        {10.0f, 1.2f, 0.5f});
  // With unit-high boxes the track's top is at 0.04 and this line's underside at 0.05, so the two
  // surfaces do not flicker through each other.
  Block(scene, "Line", PrimitiveShape::Box, Color::Hex(0xFFFFFF), {0, 0.06f, finish},
        {9.0f, 0.02f, 0.6f});
}

void BuildCharacters(Scene& scene) {
  for (int i = 0; i < kCharacters; ++i) {
    // Four lanes at x -3, -1, 1 and 3, with starts 3.2 apart in z: character 9 begins at x -1, z
    // 34.8.
    const float x = -3.0f + static_cast<float>(i % 4) * 2.0f;
    const float z = 6.0f + static_cast<float>(i) * 3.2f;
    GameObject& character = InstantiateIn(
        scene, [i](GameObject& root) { content::BuildCharacter(root, content::PartyLook(i)); },
        {x, 0.0f, z});
    character.AddComponent<Runner>(3.0f + static_cast<float>(i % 3) * 0.5f);
    // Trailing from the hips, where it reads against the track.
    GameObject& hips = scene.CreateObject("Trail", &character.GetTransform());
    hips.GetTransform().SetLocalPosition({0.0f, 0.8f, -0.1f});
    auto& trail = hips.AddComponent<TrailRenderer>();
    // At 3 to 4 units a second, 0.8 seconds leaves a trail of about 2.4 to 3.2 units.
    trail.time = 0.8f;
    trail.startWidth = 0.35f;
    // The table is sized by kCharacters, so i stays in range. If that count grew without new
    // entries, the extra ones would be zero, which is black.
    trail.colorGradient =
        Gradient(Color::Hex(kTrailColours[static_cast<std::size_t>(i)]).WithAlpha(0.6f),
                 Color::White().WithAlpha(0.0f));
  }
}

void BuildEffects(Scene& scene) {
  GameObject& confetti = scene.CreateObject("Confetti");
  // Level with the banner's top edge: 4.2 plus half of 1.2 is 4.8.
  confetti.GetTransform().SetPosition({0.0f, 4.8f, kCourseLength - 4.0f});
  confetti.GetTransform().SetRotation(Euler(-90.0f, 0.0f, 0.0f));
  auto& burst = confetti.AddComponent<ParticleSystem>();
  burst.mesh = PrimitiveMesh(PrimitiveShape::Box);
  burst.main.startLifetime = {1.5f, 2.5f};
  burst.main.startSpeed = {3.0f, 6.0f};
  burst.main.startSize = {0.12f, 0.22f};
  burst.main.startColor = Color::Hex(0xFFD23F);
  burst.main.gravityModifier = 0.4f;
  burst.shape.angle = 40.0f;
  // At 80 a second and a mean life of 2 seconds, about 160 pieces are alive once it has run for
  // 2.5 seconds.
  burst.emission.rateOverTime = 80.0f;

  GameObject& aim = scene.CreateObject("Aim");
  auto& line = aim.AddComponent<LineRenderer>();
  line.SetPositions({{0.0f, 3.0f, -3.0f}, {1.0f, 1.2f, 18.0f}});
  line.startWidth = 0.08f;
  line.endWidth = 0.04f;
  line.SetColors(Color::Hex(0xFF3B30), Color::Hex(0xFF3B30, 0.2f));
}

}  // namespace

void BuildDemoScene(Scene& scene) {
  GameObject& eye = scene.CreateObject("Main Camera");
  eye.SetTag(Camera::kMainCameraTag);
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 55.0f;
  eye.GetTransform().SetPosition({0.0f, 9.0f, -9.0f});
  // Aimed after it is placed, because the direction depends on where the camera stands.
  eye.GetTransform().LookAt({0.0f, 0.0f, 22.0f});

  GameObject& sun = scene.CreateObject("Sun");
  sun.AddComponent<Sun>();
  sun.GetTransform().SetRotation(Euler(50.0f, -35.0f, 0.0f));

  BuildCourse(scene);
  BuildCharacters(scene);
  BuildEffects(scene);
}

}  // namespace bp::bench
