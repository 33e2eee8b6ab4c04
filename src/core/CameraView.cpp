/*
 * Looks a view's name up in a table by its numeric value, so the names must follow the enum's
 * order without gaps.
 */
#include "core/CameraView.h"

#include <cstddef>
#include <iterator>

namespace Core {

const char* ToString(CameraView view) {
  static constexpr const char* kNames[] = {
      "StartingCam",  "BottleSpinning", "BottleSpinningTopDown",
      "BallCam",      "FollowCam",      "FromStartCam",
      "ZoomerCam",    "WinnerPodium",   "ShootingUnfocused",
      "ShootingFPS",  "ShootingTPS",    "BottleSpinningSpecialLevelTopDown",
      "PartyHouseCam"};
  // A negative value becomes a huge index, so the one upper check covers it too.
  const auto index = static_cast<std::size_t>(view);
  return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace Core
