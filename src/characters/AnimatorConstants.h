/*
 * Gives the code one spelling for each animator parameter. The animator finds them by these
 * strings, so changing one here means changing it in the animator's data as well.
 */
#pragma once
// Animator parameter names shared by everything that drives a character.

#include <string_view>

namespace AnimatorConstants {

inline constexpr std::string_view ShootTrigger = "Fire";
inline constexpr std::string_view AimingBool = "isAiming";
inline constexpr std::string_view AimingFocusBool = "isFocused";
inline constexpr std::string_view RunningBool = "isRunning";
inline constexpr std::string_view IdleTrigger = "goIdle";
// An integer parameter, written by SetWalkingType with the number of a PlayerAnimType, 1 to 4.
inline constexpr std::string_view AnimationType = "RunningAnimationType";
inline constexpr std::string_view IdleSpeedFloat = "idleSpeed";
inline constexpr std::string_view CheeringBool = "isCheering";
inline constexpr std::string_view CheerType = "CheerAnimationType";
inline constexpr std::string_view DodgeType = "dodgeType";
inline constexpr std::string_view StandUpFrontTrigger = "StandUpFront";
inline constexpr std::string_view StandUpBackTrigger = "StandUpBack";

}  // namespace AnimatorConstants
