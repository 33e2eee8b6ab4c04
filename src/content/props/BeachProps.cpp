/*
 * Builds beach props from simple shapes, each under its own group, so that one position and turn
 * moves the whole prop. Where two colours meet, the upper piece is made slightly larger or higher
 * than the one beneath, since surfaces at the same depth would flicker.
 */
#include "content/props/BeachProps.h"

#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::Color;
using bp::PrimitiveShape;
using bp::Vec3;

constexpr Color kPole = Color::Hex(0xFFFFFF);

}  // namespace

void BeachUmbrella(PropKit& kit, bp::Transform& parent, Vec3 at, Color canopy, Color stripe) {
  bp::Transform& umbrella = kit.Group(parent, "Umbrella", at).GetTransform();
  // Tilts the group, so the pole and all three cones lean together by 8 degrees.
  umbrella.SetLocalEulerAngles({0.0f, 0.0f, 8.0f});
  kit.Part(umbrella, "Pole", PrimitiveShape::Cylinder, kPole,
           {{0.0f, 1.2f, 0.0f}, {0.08f, 1.2f, 0.08f}});
  kit.Part(umbrella, "Canopy", PrimitiveShape::Cone, canopy,
           {{0.0f, 2.45f, 0.0f}, {2.6f, 0.6f, 2.6f}});
  // Cones stacked into stripes: each is smaller and sits higher than the last, so its rim breaks
  // through the slope below and leaves a ring of the lower colour.
  kit.Part(umbrella, "Band", PrimitiveShape::Cone, stripe,
           {{0.0f, 2.6f, 0.0f}, {1.7f, 0.4f, 1.7f}});
  kit.Part(umbrella, "Tip", PrimitiveShape::Cone, canopy,
           {{0.0f, 2.74f, 0.0f}, {0.85f, 0.2f, 0.85f}});
}

void BeachTowel(PropKit& kit, bp::Transform& parent, Vec3 at, Color towel, Color stripe,
                float yaw) {
  bp::Transform& t = kit.Group(parent, "Towel", at, yaw).GetTransform();
  CastNoShadow(
      kit.Part(t, "Cloth", PrimitiveShape::Box, towel, {{0.0f, 0.02f, 0.0f}, {0.9f, 0.03f, 1.8f}}));
  for (float z : {-0.5f, 0.5f}) {
    // Its top is at 0.04 against the cloth's 0.035, and it is 0.02 wider, so the stripe covers the
    // edges too.
    CastNoShadow(kit.Part(t, "Stripe", PrimitiveShape::Box, stripe,
                          {{0.0f, 0.025f, z}, {0.92f, 0.03f, 0.2f}}));
  }
}

void BeachBall(PropKit& kit, bp::Transform& parent, Vec3 at, float size) {
  bp::Transform& ball =
      kit.Group(parent, "BeachBall", at + Vec3{0.0f, size * 0.5f, 0.0f}).GetTransform();
  // With the size on the group, the parts below are written for a ball one unit across.
  ball.SetLocalScale(Vec3{size});
  kit.Part(ball, "Ball", PrimitiveShape::Sphere, Color::Hex(0xFFFFFF), {});
  constexpr Color kBands[] = {Color::Hex(0xE63946), Color::Hex(0x3A86FF), Color::Hex(0xFFD23F)};
  for (int i = 0; i < 3; ++i) {
    // A flattened sphere 2 percent wider than the ball, so just its rim shows, as a ring. Turns of
    // 0, 60 and 120 degrees space three rings evenly, as a half turn brings a ring back onto
    // itself.
    kit.Part(ball, "Band", PrimitiveShape::Sphere, kBands[i],
             {{}, {1.02f, 1.02f, 0.3f}, {0.0f, 60.0f * static_cast<float>(i), 0.0f}});
  }
}

void Sandcastle(PropKit& kit, bp::Transform& parent, Vec3 at, Color sand, Color flag) {
  bp::Transform& castle = kit.Group(parent, "Sandcastle", at).GetTransform();
  kit.Part(castle, "Keep", PrimitiveShape::RoundedBox, sand,
           {{0.0f, 0.35f, 0.0f}, {1.1f, 0.7f, 1.1f}});
  for (float sx : {-0.55f, 0.55f}) {
    for (float sz : {-0.55f, 0.55f}) {
      kit.Part(castle, "Tower", PrimitiveShape::Cylinder, sand,
               {{sx, 0.45f, sz}, {0.4f, 0.45f, 0.4f}});
      // The roof is 0.36 high, so a centre at 1.08 sets its base on the tower's top at 0.9.
      kit.Part(castle, "Roof", PrimitiveShape::Cone, Shade(sand, 0.85f),
               {{sx, 1.08f, sz}, {0.46f, 0.36f, 0.46f}});
    }
  }
  kit.Part(castle, "Mast", PrimitiveShape::Cylinder, kPole,
           {{0.0f, 1.0f, 0.0f}, {0.03f, 0.35f, 0.03f}});
  kit.Part(castle, "Flag", PrimitiveShape::Box, flag,
           {{0.14f, 1.25f, 0.0f}, {0.26f, 0.16f, 0.02f}});
}

void Surfboard(PropKit& kit, bp::Transform& parent, Vec3 at, Color board, Color stripe, float yaw) {
  bp::Transform& t = kit.Group(parent, "Surfboard", at, yaw).GetTransform();
  // Sets all three angles at once, so yaw has to be given again beside the 6 degree lean.
  t.SetLocalEulerAngles({0.0f, yaw, 6.0f});
  // Reaches from -0.1 to 2.1, which buries the lower tip.
  kit.Part(t, "Board", PrimitiveShape::Sphere, board, {{0.0f, 1.0f, 0.0f}, {0.55f, 2.2f, 0.12f}});
  kit.Part(t, "Stripe", PrimitiveShape::Sphere, stripe,
           {{0.0f, 1.0f, 0.0f}, {0.12f, 2.14f, 0.13f}});
}

}  // namespace content
