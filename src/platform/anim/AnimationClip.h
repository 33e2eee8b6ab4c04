#pragma once
// A clip poses the rig over time: per-part rotation curves (pitch, yaw, roll in degrees,
// relative to the rest pose, per Math.h's Euler order), a hips offset, and named events
// at moments of the clip.

#include <array>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Rig.h"

namespace bp {

// Local rotations (relative to rest) of every part, and the hips' offset from rest.
struct Pose {
  std::array<Quat, rig::kPartCount> rotation;
  Vec3 hipsOffset{0.0f};

  Pose() { rotation.fill(IdentityRotation()); }
  // `from` moved towards `to` by `weight` in [0, 1].
  static Pose Blend(const Pose& from, const Pose& to, float weight);
};

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string name;   // the operation receivers are asked to run
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loops() const { return loop_; }
  const std::vector<AnimationEvent>& Events() const { return events_; }

  // Curves take clip seconds. Channels: 0 pitch, 1 yaw, 2 roll.
  AnimationClip& Rotate(rig::Part part, int channel, AnimationCurve curve);
  AnimationClip& MoveHips(int axisIndex, AnimationCurve curve);
  // Events past the end are moved to the end.
  AnimationClip& AddEvent(float time, std::string name);

  Pose Sample(float time) const;

 private:
  struct Track {
    rig::Part part;
    int channel;
    AnimationCurve curve;
  };
  std::string name_;
  float length_;
  bool loop_;
  std::vector<Track> tracks_;
  std::array<bool, rig::kPartCount> turned_{};  // parts some track rotates
  std::array<AnimationCurve, 3> hips_;
  std::vector<AnimationEvent> events_;
};

}  // namespace bp
