/*
 * Builds clips from curves and events, and turns a moment of a clip into a pose. The builder
 * methods return the clip, so calls can be chained. Sample sums the tracks as angles first and
 * converts them to rotations once per turned part.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace bp {

Pose Pose::Blend(const Pose& from, const Pose& to, float weight) {
  Pose blended;
  for (std::size_t i = 0; i < rig::kPartCount; ++i) {
    blended.rotation[i] = Slerp(from.rotation[i], to.rotation[i], weight);
  }
  blended.hipsOffset = Lerp(from.hipsOffset, to.hipsOffset, weight);
  return blended;
}

// A zero or negative length becomes 0.001, so dividing by it stays defined.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.001f)), loop_(loop) {}

AnimationClip& AnimationClip::Rotate(rig::Part part, int channel, AnimationCurve curve) {
  tracks_.push_back({part, std::clamp(channel, 0, 2), std::move(curve)});
  turned_[rig::IndexOf(part)] = true;
  return *this;
}

AnimationClip& AnimationClip::MoveHips(int axisIndex, AnimationCurve curve) {
  hips_[static_cast<std::size_t>(std::clamp(axisIndex, 0, 2))] = std::move(curve);
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
  events_.push_back({std::clamp(time, 0.0f, length_), std::move(name)});
  // Keeps events in time order after every addition; events with equal times have no guaranteed
  // order.
  std::sort(events_.begin(), events_.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return *this;
}

// The time reaches the curves unwrapped, even for a looping clip.
Pose AnimationClip::Sample(float time) const {
  std::array<Vec3, rig::kPartCount> angles{};
  for (const Track& track : tracks_) {
    // Tracks on the same part and channel add up: 10 and 20 degrees give 30.
    angles[rig::IndexOf(track.part)][track.channel] += track.curve.Evaluate(time);
  }
  // A part no track turns keeps the identity, which is what its zero angles would give.
  Pose pose;
  for (std::size_t i = 0; i < rig::kPartCount; ++i) {
    if (turned_[i]) pose.rotation[i] = Euler(angles[i]);
  }
  for (int axisIndex = 0; axisIndex < 3; ++axisIndex) {
    pose.hipsOffset[axisIndex] = hips_[static_cast<std::size_t>(axisIndex)].Evaluate(time);
  }
  return pose;
}

}  // namespace bp
