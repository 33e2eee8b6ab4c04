#pragma once
// The animator controller every character plays, shared by all of them.
//
// Idle loops at "idleSpeed". "isRunning" runs, blending the four run styles by
// "RunningAnimationType" (1 to 4). "isAiming" takes the ready pose of "HittingType"
// (0 rifle, 1 kick, 2 throw, 3 golf); "Fire" then plays that tool's action and returns.
// "dodgeType" 1 rolls and 2 jumps while running; "isCheering" cheers by
// "CheerAnimationType" (2 to 7), drawn afresh each time a cheer starts; "StandUpFront" and
// "StandUpBack" get up after a ragdoll fall;
// "goIdle" returns to Idle from anywhere. "GetReadyToFire" is played by name.

#include <memory>
#include <string_view>

#include "characters/AnimatorConstants.h"
#include "platform/anim/AnimatorController.h"

namespace content {

namespace states {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Aim = "Aim";
inline constexpr std::string_view GetReadyToFire = "GetReadyToFire";
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view Kick = "Kick";
inline constexpr std::string_view Throw = "Throw";
inline constexpr std::string_view Golf = "Golf";
inline constexpr std::string_view Cheer = "Cheer";
inline constexpr std::string_view DodgeRoll = "DodgeRoll";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view StandUpFront = "StandUpFront";
inline constexpr std::string_view StandUpBack = "StandUpBack";
}  // namespace states

// Parameters of the character animator beyond the shared AnimatorConstants.
namespace parameters {
inline constexpr std::string_view HittingType = "HittingType";
inline constexpr std::string_view DodgeType = AnimatorConstants::DodgeType;
inline constexpr std::string_view Cheering = AnimatorConstants::CheeringBool;
inline constexpr std::string_view CheerType = AnimatorConstants::CheerType;
}  // namespace parameters

std::shared_ptr<const bp::AnimatorController> CharacterAnimatorController();

}  // namespace content
