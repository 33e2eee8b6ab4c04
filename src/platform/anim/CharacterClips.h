#pragma once
// The procedural clips of the character rig. Each is built once and shared. Events:
// "Fire" in Fire, "Kick" in Kick, "Throw" in Throw, "Hit" in GolfSwing (the moment of
// contact), "Land" in Jump and DodgeRoll, "StoodUp" at the end of the stand-ups.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace bp::clips {

enum class RunStyle { Panicked = 1, Default = 2, Feminine = 3, Masculine = 4 };

std::shared_ptr<const AnimationClip> Idle();
std::shared_ptr<const AnimationClip> Run(RunStyle style);
std::shared_ptr<const AnimationClip> Aim();
std::shared_ptr<const AnimationClip> Fire();
std::shared_ptr<const AnimationClip> Kick();
std::shared_ptr<const AnimationClip> Throw();
std::shared_ptr<const AnimationClip> GolfSwing();
// Variants 0 (arms up and jumping), 1 (waving), 2 (clapping); others wrap.
std::shared_ptr<const AnimationClip> Cheer(int variant);
inline constexpr int kCheerVariants = 3;
std::shared_ptr<const AnimationClip> DodgeRoll();
std::shared_ptr<const AnimationClip> Jump();
// From lying face down (front) or on the back, up to standing.
std::shared_ptr<const AnimationClip> StandUpFront();
std::shared_ptr<const AnimationClip> StandUpBack();

}  // namespace bp::clips
