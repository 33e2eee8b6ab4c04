#include "mechanics/BallKickingBehaviour.h"

#include <algorithm>
#include <cmath>

#include "core/CourseLayout.h"
#include "core/LevelKinds.h"
#include "core/Provided.h"
#include "core/ReferencePoints.h"
#include "mechanics/Ball.h"
#include "mechanics/PrankToolSpawner.h"
#include "mechanics/WeaponHolder.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/VirtualCamera.h"

using MainGame::Management::IsClubLevel;

namespace {

constexpr const char* kHittingType = "HittingType";
constexpr float kSensitivityMultiplier = 0.75f;
// He stands this far to the ball's right, and turns this far from the course, to kick.
constexpr float kStandRight = 0.4f;
constexpr float kStanceTurn = 30.0f;
constexpr float kFireTriggerSeconds = 0.175f;
// The ball view's place from the ball, in the course's frame (right, up, forward): a little
// to the left of the kicker and high behind him, so that the field shows past him and the
// runners leaving the circle round the ball pass well off the lens.
constexpr bp::Vec3 kViewBehindTheBall{-0.3f, 3.4f, -7.0f};

bool InGolf() {
  const auto* stage = Core::Provided<HittingStage>::Get();
  return stage && IsClubLevel(stage->MinigameOfTheRound());
}

}  // namespace

void BallKickingBehaviour::OnEnable() {
  HittingBehaviour::OnEnable();
  isActive = false;
  sensitivityMultiplier = kSensitivityMultiplier;
  bp::GameObject* tool = PrankToolSpawner::tool.Get();
  ball = tool ? tool->GetComponent<Ball>() : nullptr;
  // Just behind the ball, a little to its right, by the ball's size.
  const bp::Vec3 offset = tool ? GetTransform().Right() * kStandRight -
                                     (tool->GetTransform().Position() - GetTransform().Position()) *
                                         tool->GetTransform().LocalScale().y
                               : bp::Vec3(0.0f);
  GoToTheHittingSpot([this] { OnArrived(); }, offset);
}

void BallKickingBehaviour::OnArrived() {
  if (!ball) {
    bp::GameObject* tool = PrankToolSpawner::tool.Get();
    ball = tool ? tool->GetComponent<Ball>() : nullptr;
  }
  // The course has an anchor of the same name: the view is the one with a camera.
  for (bp::VirtualCamera* view : bp::FindAll<bp::VirtualCamera>()) {
    if (!ballCam && view->Owner().Name() == content::camera_anchor::kBallCam) ballCam = view;
  }
  isActive = true;
  auto* stage = Stage();
  if (stage) {
    stage->ToolPicked();
    stage->ShowHittingView(HittingView::BallCam);
  }
  FaceTheFinish();
  GetTransform().Rotate(bp::axis::Up, kStanceTurn);
  if (bp::Input::PointerHeld() && ball) ball->StartShowingPath();
  const bool golf = InGolf();
  if (golf) {
    if (auto* holder = GetComponentInChildren<WeaponHolder>()) holder->SetGolfClubActive();
  }
  if (auto* body = animator.Get()) {
    body->SetInteger(kHittingType, golf ? 3 : 1);
    body->SetBool(AnimBoolAIM, true);
  }
  if (auto* view = ballCam.Get()) {
    PlaceTheViewBehindTheBall(view->GetTransform());
    FaceTheViewDownTheCourse(view->GetTransform());
    initialRotation = view->GetTransform().EulerAnglesWorld();
  }
}

void BallKickingBehaviour::PlaceTheViewBehindTheBall(bp::Transform& view) const {
  const Ball* kicked = ball.Get();
  const bp::GameObject* finish = ReferencePoints::finishLine.Get();
  if (!kicked || !finish) return;
  const bp::Vec3 at = kicked->GetTransform().Position();
  bp::Vec3 along = finish->GetTransform().Position() - at;
  along.y = 0.0f;
  if (glm::length(along) < 1e-4f) return;
  const bp::Quat course = bp::LookRotation(along);
  view.SetPosition(at + course * kViewBehindTheBall);
}

// Its yaw towards the finish, then tilted by twice the finish's elevation seen from the ball.
void BallKickingBehaviour::FaceTheViewDownTheCourse(bp::Transform& view) const {
  const bp::GameObject* finish = ReferencePoints::finishLine.Get();
  if (!finish) return;
  const bp::Vec3 goal = finish->GetTransform().Position();
  const bp::Vec3 toGoal = goal - view.Position();
  bp::Vec3 euler = view.EulerAnglesWorld();
  if (std::abs(toGoal.x) + std::abs(toGoal.z) > 1e-4f) {
    euler.y = bp::EulerAngles(bp::LookRotation({toGoal.x, 0.0f, toGoal.z})).y;
  }
  view.SetEulerAnglesWorld(euler);
  const Ball* kicked = ball.Get();
  if (!kicked) return;
  const bp::Vec3 fromBall = goal - kicked->GetTransform().Position();
  const float elevation = std::atan2(fromBall.y, fromBall.z) * bp::kRadToDeg;
  view.RotateAround(view.Position(), view.Right(), -2.0f * elevation);
}

void BallKickingBehaviour::OnTouchBegin() {
  HittingBehaviour::OnTouchBegin();
  if (state == State::ReadyToShoot && ball) ball->StartShowingPath();
}

void BallKickingBehaviour::DoRotations() {
  Ball* aimed = ball.Get();
  // The kicked ball is gone from the spot; the next one is aimed.
  if (!aimed || aimed->IsLaunched() || !ballCam) return;
  TurnTheView(rotationVector.y);
  bp::Transform& kicked = aimed->GetTransform();
  kicked.RotateAround(kicked.Position(), kicked.Right(), rotationVector.x);
}

// Round the ball, so that it stays in sight however far the view turns.
void BallKickingBehaviour::TurnTheView(float degrees) {
  Ball* aimed = ball.Get();
  bp::VirtualCamera* view = ballCam.Get();
  if (!aimed || aimed->IsLaunched() || !view) return;
  bp::Transform& eye = view->GetTransform();
  const float turned = bp::DeltaAngle(initialRotation.y, eye.EulerAnglesWorld().y);
  const float step = std::clamp(turned + degrees, -kYawRange, kYawRange) - turned;
  eye.RotateAround(aimed->GetTransform().Position(), bp::axis::Up, step);
  bp::Vec3 euler = eye.EulerAnglesWorld();
  euler.z = 0.0f;
  eye.SetEulerAnglesWorld(euler);
}

bp::Routine BallKickingBehaviour::ShootRoutine() {
  auto* body = animator.Get();
  if (body) body->SetTrigger(AnimTriggerShoot);
  co_await bp::WaitRealSeconds(kFireTriggerSeconds);
  body = animator.Get();
  if (body) {
    body->ResetTrigger(AnimTriggerShoot);
    body->SetBool(AnimBoolFocus, false);
  }
  if (auto* view = ballCam.Get()) view->SetLookAt(nullptr);
  if (auto* kicked = ball.Get()) kicked->Shoot();
  gettingReadyRoutine.Stop();
  gettingReadyRoutine = StartRoutine(GettingReady());
}

bp::Routine BallKickingBehaviour::GettingReady() {
  co_await bp::WaitSeconds(NewBallWaitTime);
  GetNewBall();
  state = State::ReadyToShoot;
}

void BallKickingBehaviour::GetNewBall() {
  auto* spawner = bp::FindFirst<PrankToolSpawner>();
  ball = spawner ? spawner->GetNewBall() : nullptr;
  if (bp::Input::PointerHeld() && ball) ball->StartShowingPath();
}
