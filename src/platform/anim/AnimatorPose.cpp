// The animator's sampling side: state lengths and speeds, blends, and posing the rig.
#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

namespace bp {
namespace {

// Phase counts whole plays. On a looping 0.8 s clip, phase 2.25 is 1.8 s, which wraps to 0.2 s; a
// clip that does not loop holds its end.
float ClipTimeAt(const AnimationClip& clip, float phase) {
  const float time = phase * clip.Length();
  return clip.Loops() ? std::fmod(time, clip.Length()) : std::min(time, clip.Length());
}

// The two blend entries around `value` and the weight of the second.
struct BlendPick {
  // Both pointers are null when there are no entries, and equal when the value lies outside the
  // thresholds.
  const BlendEntry* a = nullptr;
  const BlendEntry* b = nullptr;
  float weight = 0.0f;
};

BlendPick Pick(const std::vector<BlendEntry>& entries, float value) {
  if (entries.empty()) return {};
  if (value <= entries.front().threshold) return {&entries.front(), &entries.front(), 0.0f};
  if (value >= entries.back().threshold) return {&entries.back(), &entries.back(), 0.0f};
  // Thresholds 0, 2 and 6 with value 3 pick the pair 2 and 6 and weight 0.25. The entries must be
  // sorted, since the first upper bound that fits is taken.
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    const BlendEntry& a = entries[i];
    const BlendEntry& b = entries[i + 1];
    if (value <= b.threshold) return {&a, &b, InverseLerp(a.threshold, b.threshold, value)};
  }
  return {};
}

}  // namespace

float Animator::StateLength(int state) const {
  const StateDef& def = controller_->states[static_cast<std::size_t>(state)];
  if (def.clip) return def.clip->Length();
  const BlendPick pick = Pick(def.blend, BlendValue(def));
  // A state with nothing to play lasts one second, so dividing by its length still works.
  if (!pick.a) return 1.0f;
  return LerpUnclamped(pick.a->clip->Length(), pick.b->clip->Length(), pick.weight);
}

float Animator::StateSpeed(int state) const {
  const StateDef& def = controller_->states[static_cast<std::size_t>(state)];
  float speed = def.speed;
  if (!def.speedParameter.empty()) {
    if (const Parameter* parameter = Lookup(def.speedParameter)) speed *= parameter->value;
  }
  // Clamped so that time cannot run backwards; FireEvents ignores such steps.
  return std::max(0.0f, speed);
}

float Animator::BlendValue(const StateDef& state) const {
  // A missing parameter blends at 0.
  const Parameter* parameter = Lookup(state.blendParameter);
  return parameter ? parameter->value : 0.0f;
}

const Animator::Parameter* Animator::Lookup(std::string_view name) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.def.name == name) return &parameter;
  }
  return nullptr;
}

Pose Animator::SampleState(const Playing& playing) const {
  const StateDef& def = controller_->states[static_cast<std::size_t>(playing.state)];
  // If clips of 0.5 s and 0.7 s blend at weight 0.5, the state lasts 0.6 s; at 0.3 s the phase is
  // 0.5 and the clips are read at 0.25 s and 0.35 s.
  const float phase = playing.time / StateLength(playing.state);
  if (def.clip) return def.clip->Sample(ClipTimeAt(*def.clip, phase));
  const BlendPick pick = Pick(def.blend, BlendValue(def));
  if (!pick.a) return {};
  // Blended clips keep step: both are sampled at the same phase of their cycles.
  return Pose::Blend(pick.a->clip->Sample(ClipTimeAt(*pick.a->clip, phase)),
                     pick.b->clip->Sample(ClipTimeAt(*pick.b->clip, phase)), pick.weight);
}

void Animator::ApplyPose() {
  if (current_.state < 0) return;
  Pose pose = SampleState(current_);
  // At 0.05 s into a 0.15 s fade the new state weighs a third. Update clears fade_ once the time
  // is up, so the ratio stays below 1.
  if (fade_ > 0.0f) pose = Pose::Blend(SampleState(previous_), pose, fadeElapsed_ / fade_);
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    GameObject* part = parts_[i].Get();
    if (!part) continue;
    Transform& transform = part->GetTransform();
    // Clip rotations are offsets from the rest pose and are applied to it afresh each time, so
    // nothing builds up between frames.
    transform.SetLocalRotation(restRotations_[i] * pose.rotation[i]);
    if (i == rig::IndexOf(rig::Part::Hips))
      transform.SetLocalPosition(restPositions_[i] + pose.hipsOffset);
  }
}

void Animator::BindParts() {
  // The rest pose is read the first time a part is found, so a rebind after a ragdoll
  // fall does not take the fallen pose for the rest.
  parts_.resize(rig::kPartCount);
  // resize keeps existing elements, so rest values read earlier survive a second call.
  restPositions_.resize(rig::kPartCount, Vec3(0.0f));
  restRotations_.resize(rig::kPartCount, IdentityRotation());
  restKnown_.resize(rig::kPartCount, false);
  for (std::size_t i = 0; i < rig::kPartCount; ++i) {
    Transform* found = rig::FindPart(GetTransform(), static_cast<rig::Part>(i));
    parts_[i] = found ? &found->Object() : nullptr;
    if (found && !restKnown_[i]) {
      restPositions_[i] = found->LocalPosition();
      restRotations_[i] = found->LocalRotation();
      restKnown_[i] = true;
    }
  }
  bound_ = true;
}

}  // namespace bp
