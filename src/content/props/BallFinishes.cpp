/*
 * Builds what stands at the end of a course, with FinishOf choosing by map kind. Each finish hangs
 * its parts under one group at the given point, with the line at local z = 0 and any depth going
 * towards +Z, away from the arriving runners. The parts are scenery put together from primitives;
 * widths follow the argument, while heights and depths are fixed.
 */
#include "content/props/BallFinishes.h"

#include "platform/engine/GameObject.h"

namespace content {
namespace {

using bp::PrimitiveShape;
using bp::Vec3;

constexpr float kGoalHeight = 2.6f;
constexpr float kGoalDepth = 1.8f;
constexpr float kPost = 0.16f;
constexpr float kNetCord = 0.03f;
constexpr float kNetMesh = 0.45f;  // metres between cords

const bp::Color kNet = bp::Color::Hex(0xE9EEF2);

// Cords from `from` to `to`, one every kNetMesh along `step`, for `count` cords.
void Cords(PropKit& kit, bp::Transform& goal, Vec3 from, Vec3 to, Vec3 step, int count) {
  // Inclusive, so a count of 3 draws four cords, at shifts of 0, 1, 2 and 3 steps.
  for (int i = 0; i <= count; ++i) {
    const Vec3 shift = step * static_cast<float>(i);
    kit.Part(goal, "Goal.Net", PrimitiveShape::Cylinder, kNet,
             Rod(from + shift, to + shift, kNetCord));
  }
}

}  // namespace

void FootballGoal(PropKit& kit, bp::Transform& parent, Vec3 at, float width, const ArchLook& look) {
  bp::Transform& goal = kit.Group(parent, "FootballGoal", at).GetTransform();
  const float half = width * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    kit.Part(goal, "Goal.Post", PrimitiveShape::Cylinder, look.pillar,
             Rod({side * half, 0.0f, 0.0f}, {side * half, kGoalHeight, 0.0f}, kPost));
    kit.Part(goal, "Goal.BackPost", PrimitiveShape::Cylinder, kNet,
             Rod({side * half, 0.0f, kGoalDepth}, {side * half, kGoalHeight * 0.6f, kGoalDepth},
                 kNetCord * 2.0f));
  }
  // Reaches half a post's thickness past each post's centre, so that the corners are filled.
  kit.Part(goal, "Goal.Crossbar", PrimitiveShape::Cylinder, look.pillar,
           Rod({-half - kPost * 0.5f, kGoalHeight, 0.0f}, {half + kPost * 0.5f, kGoalHeight, 0.0f},
               kPost));
  // Rounds down so that no cord passes the far post. A width of 9.4 gives 20 steps, whose last
  // cord lies 9.0 from the first, 0.4 short of that post.
  const int across = static_cast<int>(width / kNetMesh);
  // The sloping roof of the net and its back wall, as cords.
  Cords(kit, goal, {-half, kGoalHeight, 0.0f}, {-half, kGoalHeight * 0.6f, kGoalDepth},
        {kNetMesh, 0.0f, 0.0f}, across);
  Cords(kit, goal, {-half, 0.0f, kGoalDepth}, {-half, kGoalHeight * 0.6f, kGoalDepth},
        {kNetMesh, 0.0f, 0.0f}, across);
  // These run across, starting at the back wall's top edge and stepping down. That edge is at
  // 1.56, which allows 3 steps: cords at 1.56, 1.11, 0.66 and 0.21, none below the ground.
  Cords(kit, goal, {-half, kGoalHeight * 0.6f, kGoalDepth}, {half, kGoalHeight * 0.6f, kGoalDepth},
        {0.0f, -kNetMesh, 0.0f}, static_cast<int>(kGoalHeight * 0.6f / kNetMesh));
  kit.Part(goal, "Goal.Line", PrimitiveShape::Box, look.checkLight,
           {{0.0f, 0.03f, 0.0f}, {width, 0.02f, 0.2f}});
}

void GolfGreen(PropKit& kit, bp::Transform& parent, Vec3 at, float width, const ArchLook& look) {
  bp::Transform& green = kit.Group(parent, "GolfGreen", at).GetTransform();
  // Centred 2.2 beyond the line and 4 deep, so the lawn begins just behind the checks. Hole, pole
  // and flag share that 2.2 and must move together.
  kit.Part(green, "Green.Lawn", PrimitiveShape::Cylinder, bp::Color::Hex(0x4CAF50),
           {{0.0f, 0.02f, 2.2f}, {width * 0.7f, 0.02f, 4.0f}});
  kit.Part(green, "Green.Hole", PrimitiveShape::Cylinder, bp::Color::Hex(0x1B2A1B),
           {{0.0f, 0.05f, 2.2f}, {0.45f, 0.01f, 0.45f}});
  kit.Part(green, "Green.Pole", PrimitiveShape::Cylinder, look.pillar,
           Rod({0.0f, 0.0f, 2.2f}, {0.0f, 3.4f, 2.2f}, 0.07f));
  // Half of its 0.95 width is 0.475, so a centre at 0.5 puts the near edge against the pole.
  kit.Part(green, "Green.Flag", PrimitiveShape::Box, look.banner,
           {{0.5f, 3.0f, 2.2f}, {0.95f, 0.65f, 0.03f}});
  const float half = width * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    kit.Part(green, "Green.Marker", PrimitiveShape::Cylinder, look.pillar,
             Rod({side * half, 0.0f, 0.0f}, {side * half, 1.2f, 0.0f}, 0.12f));
    // Subtracting side * 0.3 turns both flags inwards, over the way through.
    kit.Part(green, "Green.MarkerFlag", PrimitiveShape::Box, look.banner,
             {{side * half - side * 0.3f, 1.0f, 0.0f}, {0.55f, 0.38f, 0.03f}});
  }
  CheckeredLine(kit, green, {0.0f, 0.03f, 0.0f}, width - 1.4f, look);
}

void PilatesTowers(PropKit& kit, bp::Transform& parent, Vec3 at, float width,
                   const ArchLook& look) {
  bp::Transform& towers = kit.Group(parent, "PilatesTowers", at).GetTransform();
  const bp::Color balls[] = {look.banner, bp::Color::Hex(0x80CED7), bp::Color::Hex(0xFFC857)};
  const float half = width * 0.5f;
  for (float side : {-1.0f, 1.0f}) {
    // Height of the current tower's top so far; it starts again at the ground for the second
    // tower.
    float y = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float size = 1.1f - 0.2f * static_cast<float>(i);
      kit.Part(towers, "Towers.Ball", PrimitiveShape::Sphere, balls[i],
               {{side * half, y + size * 0.5f, 0.0f}, Vec3{size}});
      // Rises by less than the full ball, so the next one sinks in a little and looks as if it
      // rests there. The sizes 1.1, 0.9 and 0.7 start at 0, 1.01 and 1.84.
      y += size * 0.92f;
    }
  }
  // A mat across the way, striped by the checks.
  kit.Part(towers, "Towers.Mat", PrimitiveShape::RoundedBox, look.banner,
           {{0.0f, 0.02f, 0.0f}, {width - 1.2f, 0.04f, 1.3f}});
  // At 0.05 the checks lie just over the mat, whose top is at 0.04; level with it, the two would
  // flicker.
  CheckeredLine(kit, towers, {0.0f, 0.05f, 0.0f}, width - 1.6f, look);
}

void FinishOf(MapKind kind, PropKit& kit, bp::Transform& parent, float width,
              const ArchLook& look) {
  // The ball kinds return from their cases; Shooting breaks out to the line and arch below. The
  // empty position puts each finish at the parent's own origin, so the caller places the parent.
  switch (kind) {
    case MapKind::Football:
      FootballGoal(kit, parent, {}, width, look);
      return;
    case MapKind::Golf:
      GolfGreen(kit, parent, {}, width, look);
      return;
    case MapKind::Pilates:
      PilatesTowers(kit, parent, {}, width, look);
      return;
    case MapKind::Shooting:
      break;
  }
  // Narrower than the finish by 1.4, which keeps the checks between the uprights: 9.4 across gives
  // a line of 8.
  CheckeredLine(kit, parent, {0.0f, 0.03f, 0.0f}, width - 1.4f, look);
  FinishArch(kit, parent, {}, width, look);
}

}  // namespace content
