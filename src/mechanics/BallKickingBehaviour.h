#pragma once
// The main player's kicks in the ball levels: he walks up beside the ball, the ball view
// comes in behind it, a drag turns the view (and the ball's yaw with it) and tilts the
// ball, the dotted arc shows while the finger is down, and a release kicks. A new ball is
// at the spot a moment later: kicks are unlimited.

#include "mechanics/HittingBehaviour.h"

namespace bp {
class VirtualCamera;
}
class Ball;

class BallKickingBehaviour final : public HittingBehaviour {
 public:
  static constexpr float NewBallWaitTime = 0.33f;  // seconds
  // How far the ball view may turn from where it started, in degrees.
  static constexpr float kYawRange = 60.0f;

  void OnEnable() override;
  bool ShootingCondition() const override { return state == State::ReadyToShoot; }
  MainGame::Management::LevelTool Tool() const override {
    return MainGame::Management::LevelTool::Ball;
  }

  void GetNewBall();
  // Turns the ball view (and with it the ball's heading) by `degrees` of yaw, within
  // kYawRange of where it started.
  void TurnTheView(float degrees);

  bp::Ref<Ball> ball;
  bp::Ref<bp::VirtualCamera> ballCam;

 protected:
  void OnTouchBegin() override;
  void DoRotations() override;
  bp::Routine ShootRoutine() override;

 private:
  void OnArrived();
  void PlaceTheViewBehindTheBall(bp::Transform& view) const;
  void FaceTheViewDownTheCourse(bp::Transform& view) const;
  bp::Routine GettingReady();

  bp::RoutineHandle gettingReadyRoutine;
};
