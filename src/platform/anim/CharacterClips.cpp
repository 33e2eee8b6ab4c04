/*
 * Builds the character animation clips in code, from key tables written as fractions of each
 * clip's length. Keys turns a table into a smooth curve in seconds, Rotate or MoveHips attaches it
 * to the clip, and Once stores the finished clip in a static slot so later calls share the same
 * const object. Looping clips start and end each table on the same value, so the repeat does not
 * jump. Events are placed in seconds, not fractions, which is why many are written as a fraction
 * times the length.
 */
#include "platform/anim/CharacterClips.h"

#include <functional>

namespace bp::clips {
namespace {

using rig::Part;
constexpr int kPitch = 0;
constexpr int kYaw = 1;
constexpr int kRoll = 2;
// An axis for MoveHips, unrelated to kYaw though the number is the same.
constexpr int kUp = 1;

using Points = std::vector<std::pair<float, float>>;

// Keys given at fractions of the clip, turned into clip seconds.
AnimationCurve Keys(float length, Points points) {
  // The fraction 0.45 in a 1.4 s clip becomes 0.63 s. The table is a copy, so callers can reuse
  // theirs.
  for (auto& point : points) point.first *= length;
  return AnimationCurve::Smooth(points);
}

// A clip made once, on first use.
std::shared_ptr<const AnimationClip> Once(std::shared_ptr<const AnimationClip>& slot,
                                          const std::function<AnimationClip()>& make) {
  // make runs only while the slot is empty; after that the stored clip is returned unchanged.
  if (!slot) slot = std::make_shared<const AnimationClip>(make());
  return slot;
}

// Run fills this by position, so moving a field changes what its numbers mean.
struct Gait {
  float length;  // seconds per two steps
  float stride;  // leg swing, degrees
  float knee;    // knee bend on the passing leg
  // In degrees; each arm swings against the leg on its own side.
  float armSwing;
  float armOut;  // arms held away from the body (roll)
  float elbow;
  float lean;  // forward lean of the spine
  float sway;  // hips turning with the steps (yaw)
  float bob;   // hips rise at mid-stride
};

AnimationClip MakeRun(const char* name, const Gait& g) {
  const float L = g.length;
  AnimationClip clip(name, L, true);
  // A negative amount mirrors the swing: swing(35) runs -35, 35, -35 and swing(-35) runs 35, -35,
  // 35. That puts left and right half a cycle apart.
  const auto swing = [&](float amount) {
    return Points{{0, -amount}, {0.5f, amount}, {1, -amount}};
  };
  // Each knee bends once per cycle, the left at a quarter and the right at three quarters, and the
  // hips rise at both. Tables with two equal keys hold an angle for the whole clip.
  clip.Rotate(Part::UpperLegL, kPitch, Keys(L, swing(g.stride)))
      .Rotate(Part::UpperLegR, kPitch, Keys(L, swing(-g.stride)))
      .Rotate(Part::LowerLegL, kPitch, Keys(L, {{0, 5}, {0.25f, g.knee}, {0.5f, 5}, {1, 5}}))
      .Rotate(Part::LowerLegR, kPitch, Keys(L, {{0, 5}, {0.5f, 5}, {0.75f, g.knee}, {1, 5}}))
      .Rotate(Part::UpperArmL, kPitch, Keys(L, swing(-g.armSwing)))
      .Rotate(Part::UpperArmR, kPitch, Keys(L, swing(g.armSwing)))
      .Rotate(Part::UpperArmL, kRoll, Keys(L, {{0, -g.armOut}, {1, -g.armOut}}))
      .Rotate(Part::UpperArmR, kRoll, Keys(L, {{0, g.armOut}, {1, g.armOut}}))
      .Rotate(Part::LowerArmL, kPitch, Keys(L, {{0, -g.elbow}, {1, -g.elbow}}))
      .Rotate(Part::LowerArmR, kPitch, Keys(L, {{0, -g.elbow}, {1, -g.elbow}}))
      .Rotate(Part::Spine, kPitch, Keys(L, {{0, g.lean}, {1, g.lean}}))
      .Rotate(Part::Hips, kYaw, Keys(L, swing(g.sway)))
      .MoveHips(kUp, Keys(L, {{0, 0}, {0.25f, g.bob}, {0.5f, 0}, {0.75f, g.bob}, {1, 0}}));
  return clip;
}

// Both arms raised to hold a rifle at the shoulder.
AnimationClip& HoldRifle(AnimationClip& clip) {
  const float L = clip.Length();
  // Every track here is constant, so Aim and Fire share one arm pose and a fade between them
  // leaves the arms still. The spine is left for the caller to move.
  return clip.Rotate(Part::UpperArmR, kPitch, Keys(L, {{0, -80}, {1, -80}}))
      .Rotate(Part::UpperArmL, kPitch, Keys(L, {{0, -85}, {1, -85}}))
      .Rotate(Part::UpperArmL, kYaw, Keys(L, {{0, 30}, {1, 30}}))
      .Rotate(Part::LowerArmL, kPitch, Keys(L, {{0, -20}, {1, -20}}))
      .Rotate(Part::LowerArmR, kPitch, Keys(L, {{0, -60}, {1, -60}}))
      .Rotate(Part::Head, kYaw, Keys(L, {{0, 10}, {1, 10}}));
}

// Lying down (hips pitched by `lying`), then up to standing.
AnimationClip MakeStandUp(const char* name, float lying) {
  const float L = 1.4f;
  AnimationClip clip(name, L, false);
  // The middle key, at 0.63 s, is a crouch: hips at half the lying pitch (90 gives 45) and 0.45
  // below standing, knees bent by 110 and 90. The event sits on the very end, which works because
  // FireEvents counts the last moment of a clip that does not loop.
  clip.Rotate(Part::Hips, kPitch, Keys(L, {{0, lying}, {0.45f, lying * 0.5f}, {1, 0}}))
      .MoveHips(kUp, Keys(L, {{0, -0.8f}, {0.45f, -0.45f}, {1, 0}}))
      .Rotate(Part::UpperLegL, kPitch, Keys(L, {{0, 0}, {0.45f, -80}, {1, 0}}))
      .Rotate(Part::UpperLegR, kPitch, Keys(L, {{0, 0}, {0.45f, -60}, {1, 0}}))
      .Rotate(Part::LowerLegL, kPitch, Keys(L, {{0, 0}, {0.45f, 110}, {1, 0}}))
      .Rotate(Part::LowerLegR, kPitch, Keys(L, {{0, 0}, {0.45f, 90}, {1, 0}}))
      .Rotate(Part::UpperArmL, kPitch, Keys(L, {{0, -30}, {0.45f, -40}, {1, 0}}))
      .Rotate(Part::UpperArmR, kPitch, Keys(L, {{0, -30}, {0.45f, -40}, {1, 0}}))
      .AddEvent(L, "StoodUp");
  return clip;
}

}  // namespace

std::shared_ptr<const AnimationClip> Idle() {
  static std::shared_ptr<const AnimationClip> clip;
  return Once(clip, [] {
    const float L = 2.5f;
    AnimationClip idle("Idle", L, true);
    // Spine, head, upper arms and hips share one peak at 1.25 s, so they move together as one slow
    // sway.
    idle.Rotate(Part::Spine, kPitch, Keys(L, {{0, 0}, {0.5f, 3}, {1, 0}}))
        .Rotate(Part::Head, kPitch, Keys(L, {{0, 0}, {0.5f, -2}, {1, 0}}))
        .Rotate(Part::UpperArmL, kRoll, Keys(L, {{0, -4}, {0.5f, -7}, {1, -4}}))
        .Rotate(Part::UpperArmR, kRoll, Keys(L, {{0, 4}, {0.5f, 7}, {1, 4}}))
        .Rotate(Part::LowerArmL, kPitch, Keys(L, {{0, -8}, {1, -8}}))
        .Rotate(Part::LowerArmR, kPitch, Keys(L, {{0, -8}, {1, -8}}))
        .MoveHips(kUp, Keys(L, {{0, 0}, {0.5f, -0.01f}, {1, 0}}));
    return idle;
  });
}

std::shared_ptr<const AnimationClip> Run(RunStyle style) {
  static std::shared_ptr<const AnimationClip> made[4];
  std::shared_ptr<const AnimationClip>& slot = made[static_cast<int>(style) - 1];
  switch (style) {
    case RunStyle::Panicked:  // short fast steps, arms flailing high
      return Once(slot, [] {
        // Two steps take 0.5 s, the shortest cycle of the four styles, with the arms swinging 60
        // degrees and held 70 out.
        return MakeRun("Run.Panicked", {0.5f, 30, 70, 60, 70, 30, 15, 8, 0.06f});
      });
    case RunStyle::Feminine:  // neat steps, arms close, hips swaying
      return Once(slot, [] {
        // The smallest stride (28) and armOut (5) go with the largest sway (12).
        return MakeRun("Run.Feminine", {0.7f, 28, 55, 20, 5, 40, 4, 12, 0.03f});
      });
    case RunStyle::Masculine:  // long strides, arms wide, leaning in
      return Once(slot, [] {
        return MakeRun("Run.Masculine", {0.75f, 42, 75, 40, 20, 70, 12, 4, 0.05f});
      });
    case RunStyle::Default:
      break;
  }
  return Once(made[1], [] {
    return MakeRun("Run.Default", {0.66f, 35, 65, 35, 8, 60, 8, 6, 0.04f});
  });
}

std::shared_ptr<const AnimationClip> Aim() {
  static std::shared_ptr<const AnimationClip> clip;
  return Once(clip, [] {
    AnimationClip aim("Aim", 1.5f, true);
    HoldRifle(aim).Rotate(Part::Spine, kPitch, Keys(1.5f, {{0, 0}, {0.5f, 1.5f}, {1, 0}}));
    return aim;
  });
}

std::shared_ptr<const AnimationClip> Fire() {
  static std::shared_ptr<const AnimationClip> clip;
  return Once(clip, [] {
    const float L = 0.35f;
    AnimationClip fire("Fire", L, false);
    // The recoil peaks at 0.12 of the clip, which is 0.042 s. The event's 0.02 is already in
    // seconds, so the shot comes before the peak.
    HoldRifle(fire)
        .Rotate(Part::Spine, kPitch, Keys(L, {{0, 0}, {0.12f, -8}, {1, 0}}))  // recoil
        .Rotate(Part::Head, kPitch, Keys(L, {{0, 0}, {0.12f, -5}, {1, 0}}))
        .AddEvent(0.02f, "Fire");
    return fire;
  });
}

std::shared_ptr<const AnimationClip> Kick() {
  static std::shared_ptr<const AnimationClip> clip;
  return Once(clip, [] {
    const float L = 0.8f;
    AnimationClip kick("Kick", L, false);
    // The thigh goes to 40, then swings to -80 at 0.45 as the knee opens from 90 to 5. The event
    // uses the same fraction, 0.36 s, so the two must be moved together.
    kick.Rotate(Part::UpperLegR, kPitch,
                Keys(L, {{0, 0}, {0.3f, 40}, {0.45f, -80}, {0.7f, -60}, {1, 0}}))
        .Rotate(Part::LowerLegR, kPitch, Keys(L, {{0, 0}, {0.3f, 90}, {0.45f, 5}, {1, 0}}))
        .Rotate(Part::UpperArmL, kPitch, Keys(L, {{0, 0}, {0.45f, -45}, {1, 0}}))
        .Rotate(Part::UpperArmR, kPitch, Keys(L, {{0, 0}, {0.45f, 30}, {1, 0}}))
        .Rotate(Part::Spine, kPitch, Keys(L, {{0, 0}, {0.45f, -12}, {1, 0}}))
        .AddEvent(0.45f * L, "Kick");
    return kick;
  });
}

std::shared_ptr<const AnimationClip> Throw() {
  static std::shared_ptr<const AnimationClip> clip;
  return Once(clip, [] {
    const float L = 0.9f;
    AnimationClip toss("Throw", L, false);
    // The arm winds up to -170 at 0.35, then whips through -100 at 0.5 while the elbow opens from
    // -90 to -10. The event fires there, at 0.45 s; the spine's turn peaks slightly later, as
    // follow-through.
    toss.Rotate(Part::UpperArmR, kPitch,
                Keys(L, {{0, 0}, {0.35f, -170}, {0.5f, -100}, {0.7f, -30}, {1, 0}}))
        .Rotate(Part::LowerArmR, kPitch, Keys(L, {{0, 0}, {0.35f, -90}, {0.5f, -10}, {1, 0}}))
        .Rotate(Part::UpperArmL, kPitch, Keys(L, {{0, 0}, {0.35f, -60}, {0.6f, 10}, {1, 0}}))
        .Rotate(Part::Spine, kYaw, Keys(L, {{0, 0}, {0.35f, -30}, {0.55f, 25}, {1, 0}}))
        .Rotate(Part::Spine, kPitch, Keys(L, {{0, 0}, {0.35f, -8}, {0.55f, 15}, {1, 0}}))
        .AddEvent(0.5f * L, "Throw");
    return toss;
  });
}

std::shared_ptr<const AnimationClip> GolfSwing() {
  static std::shared_ptr<const AnimationClip> clip;
  return Once(clip, [] {
    const float L = 1.6f;
    AnimationClip golf("GolfSwing", L, false);
    // Both upper arms use this table, so they pitch together: -110 at the top of the backswing,
    // -20 at the hit, -140 in the follow-through.
    const Points arms{{0, -30}, {0.4f, -110}, {0.55f, -20}, {0.8f, -140}, {1, -30}};
    // The event is at 0.55 of the clip, 0.88 s, where the spine's yaw passes 0. That yaw ends at
    // 60, so the clip finishes turned and holds there until another state takes over.
    golf.Rotate(Part::Spine, kPitch, Keys(L, {{0, 25}, {1, 25}}))  // addressing the ball
        .Rotate(Part::Spine, kYaw, Keys(L, {{0, 0}, {0.4f, -70}, {0.55f, 0}, {0.8f, 80}, {1, 60}}))
        .Rotate(Part::UpperArmL, kPitch, Keys(L, arms))
        .Rotate(Part::UpperArmR, kPitch, Keys(L, arms))
        .Rotate(Part::UpperArmL, kRoll, Keys(L, {{0, 15}, {1, 15}}))
        .Rotate(Part::UpperArmR, kRoll, Keys(L, {{0, -15}, {1, -15}}))
        .Rotate(Part::LowerLegL, kPitch, Keys(L, {{0, 15}, {1, 15}}))
        .Rotate(Part::LowerLegR, kPitch, Keys(L, {{0, 15}, {1, 15}}))
        .AddEvent(0.55f * L, "Hit");
    return golf;
  });
}

std::shared_ptr<const AnimationClip> Cheer(int variant) {
  static std::shared_ptr<const AnimationClip> made[kCheerVariants];
  // The % operator keeps the sign of its left side, so adding the count and taking % again brings
  // negatives into range: with three variants, -1 becomes 2.
  const int index = ((variant % kCheerVariants) + kCheerVariants) % kCheerVariants;
  if (index == 0) {
    return Once(made[0], [] {
      const float L = 0.8f;
      AnimationClip jump("Cheer.Jump", L, true);
      // The knees straighten from 30 to 0 as the hips rise, so the legs are straight at the top,
      // 0.4 s in.
      jump.Rotate(Part::UpperArmL, kRoll, Keys(L, {{0, -150}, {0.5f, -170}, {1, -150}}))
          .Rotate(Part::UpperArmR, kRoll, Keys(L, {{0, 150}, {0.5f, 170}, {1, 150}}))
          .Rotate(Part::LowerLegL, kPitch, Keys(L, {{0, 30}, {0.5f, 0}, {1, 30}}))
          .Rotate(Part::LowerLegR, kPitch, Keys(L, {{0, 30}, {0.5f, 0}, {1, 30}}))
          .MoveHips(kUp, Keys(L, {{0, -0.05f}, {0.5f, 0.3f}, {1, -0.05f}}));
      return jump;
    });
  }
  if (index == 1) {
    return Once(made[1], [] {
      const float L = 1.0f;
      AnimationClip wave("Cheer.Wave", L, true);
      // The upper arm stays raised at 160 and the forearm does the waving, two swings a second,
      // while head and hips sway once.
      wave.Rotate(Part::UpperArmR, kRoll, Keys(L, {{0, 160}, {1, 160}}))
          .Rotate(Part::LowerArmR, kRoll,
                  Keys(L, {{0, -25}, {0.25f, 25}, {0.5f, -25}, {0.75f, 25}, {1, -25}}))
          .Rotate(Part::Head, kRoll, Keys(L, {{0, -5}, {0.5f, 5}, {1, -5}}))
          .Rotate(Part::Hips, kYaw, Keys(L, {{0, -8}, {0.5f, 8}, {1, -8}}));
      return wave;
    });
  }
  // Every index above 1 ends here, so a further variant needs its own branch and slot.
  return Once(made[2], [] {
    const float L = 0.5f;
    AnimationClip clap("Cheer.Clap", L, true);
    // The upper arms yaw from 10 to 45 and back with opposite signs, peaking at 0.25 s together
    // with the small hip rise.
    clap.Rotate(Part::UpperArmL, kPitch, Keys(L, {{0, -60}, {1, -60}}))
        .Rotate(Part::UpperArmR, kPitch, Keys(L, {{0, -60}, {1, -60}}))
        .Rotate(Part::UpperArmL, kYaw, Keys(L, {{0, 10}, {0.5f, 45}, {1, 10}}))
        .Rotate(Part::UpperArmR, kYaw, Keys(L, {{0, -10}, {0.5f, -45}, {1, -10}}))
        .Rotate(Part::LowerArmL, kPitch, Keys(L, {{0, -50}, {1, -50}}))
        .Rotate(Part::LowerArmR, kPitch, Keys(L, {{0, -50}, {1, -50}}))
        .MoveHips(kUp, Keys(L, {{0, 0}, {0.5f, 0.04f}, {1, 0}}));
    return clap;
  });
}

std::shared_ptr<const AnimationClip> DodgeRoll() {
  static std::shared_ptr<const AnimationClip> clip;
  return Once(clip, [] {
    const float L = 0.7f;
    AnimationClip roll("DodgeRoll", L, false);
    // The hips turn a full circle, most of it (40 to 340) between 0.15 and 0.85. Ending on 360
    // matches standing upright, while a last key of 0 would spin the body back. The tuck is held
    // from 0.2 to 0.8, and Land fires at 0.595 s as it opens.
    roll.Rotate(Part::Hips, kPitch, Keys(L, {{0, 0}, {0.15f, 40}, {0.85f, 340}, {1, 360}}))
        .MoveHips(kUp, Keys(L, {{0, 0}, {0.2f, -0.5f}, {0.8f, -0.5f}, {1, 0}}))
        .Rotate(Part::UpperLegL, kPitch, Keys(L, {{0, 0}, {0.2f, -110}, {0.8f, -110}, {1, 0}}))
        .Rotate(Part::UpperLegR, kPitch, Keys(L, {{0, 0}, {0.2f, -110}, {0.8f, -110}, {1, 0}}))
        .Rotate(Part::LowerLegL, kPitch, Keys(L, {{0, 0}, {0.2f, 130}, {0.8f, 130}, {1, 0}}))
        .Rotate(Part::LowerLegR, kPitch, Keys(L, {{0, 0}, {0.2f, 130}, {0.8f, 130}, {1, 0}}))
        .Rotate(Part::Spine, kPitch, Keys(L, {{0, 0}, {0.2f, 40}, {0.8f, 40}, {1, 0}}))
        .Rotate(Part::Head, kPitch, Keys(L, {{0, 0}, {0.2f, 30}, {0.8f, 30}, {1, 0}}))
        .AddEvent(0.85f * L, "Land");
    return roll;
  });
}

std::shared_ptr<const AnimationClip> Jump() {
  static std::shared_ptr<const AnimationClip> clip;
  return Once(clip, [] {
    const float L = 0.9f;
    AnimationClip jump("Jump", L, false);
    // The hips dip to -0.2, rise to 0.5 and dip again to -0.15 at 0.85, where Land fires, 0.765 s
    // in. The knees bend to 70 at both dips and 30 at the top. Only the hips move within the rig,
    // not the object itself.
    jump.MoveHips(kUp, Keys(L, {{0, 0}, {0.15f, -0.2f}, {0.5f, 0.5f}, {0.85f, -0.15f}, {1, 0}}))
        .Rotate(Part::UpperLegL, kPitch,
                Keys(L, {{0, 0}, {0.15f, -40}, {0.5f, -20}, {0.85f, -40}, {1, 0}}))
        .Rotate(Part::UpperLegR, kPitch,
                Keys(L, {{0, 0}, {0.15f, -40}, {0.5f, -20}, {0.85f, -40}, {1, 0}}))
        .Rotate(Part::LowerLegL, kPitch,
                Keys(L, {{0, 0}, {0.15f, 70}, {0.5f, 30}, {0.85f, 70}, {1, 0}}))
        .Rotate(Part::LowerLegR, kPitch,
                Keys(L, {{0, 0}, {0.15f, 70}, {0.5f, 30}, {0.85f, 70}, {1, 0}}))
        .Rotate(Part::UpperArmL, kRoll, Keys(L, {{0, 0}, {0.5f, -120}, {1, 0}}))
        .Rotate(Part::UpperArmR, kRoll, Keys(L, {{0, 0}, {0.5f, 120}, {1, 0}}))
        .AddEvent(0.85f * L, "Land");
    return jump;
  });
}

std::shared_ptr<const AnimationClip> StandUpFront() {
  static std::shared_ptr<const AnimationClip> clip;
  // The two stand-up clips differ only in their name and in the sign of the lying pitch.
  return Once(clip, [] { return MakeStandUp("StandUp.Front", 90.0f); });
}

std::shared_ptr<const AnimationClip> StandUpBack() {
  static std::shared_ptr<const AnimationClip> clip;
  return Once(clip, [] { return MakeStandUp("StandUp.Back", -90.0f); });
}

}  // namespace bp::clips
