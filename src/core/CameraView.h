#pragma once
// The round's camera views. Here, below the camera manager, so that the table of level
// kinds can say which view a level aims in.

namespace Core {

enum class CameraView {
  StartingCam = 0,
  BottleSpinning = 1,
  BottleSpinningTopDown = 2,
  BallCam = 3,
  FollowCam = 4,
  FromStartCam = 5,
  ZoomerCam = 6,
  WinnerPodium = 7,
  ShootingUnfocused = 8,
  ShootingFPS = 9,
  ShootingTPS = 10,
  BottleSpinningSpecialLevelTopDown = 11,
  PartyHouseCam = 12,
};

const char* ToString(CameraView view);

}  // namespace Core
