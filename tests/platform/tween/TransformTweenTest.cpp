/*
 * Checks tweens that move, turn and scale game objects inside a running engine. Step runs whole
 * frames, and these advance the tween service, so no test ticks a manager itself. The tweens work
 * through a Ref, which turns false once the object is destroyed, and are filed under the object's
 * key so they can be stopped together.
 */
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "platform/engine/Destroy.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenService.h"
#include "support/EngineFixture.h"

namespace bp::tween {
namespace {

class TransformTweens : public test::EngineFixture {
 protected:
  GameObject& object = Create("Tweened");
  Ref<GameObject> ref{&object};
};

TEST_F(TransformTweens, EngineTicksTheServiceEveryFrame) {
  MoveTo(Tweens(), ref, Vec3(0.0f, 0.0f, 10.0f), 1.0f).SetEase(Ease::Linear);
  Step(2, 0.25);  // a frame advances game time by at most Time::kMaxDelta
  EXPECT_NEAR(object.GetTransform().Position().z, 5.0f, 1e-4f);
  Step(2, 0.25);
  EXPECT_NEAR(object.GetTransform().Position().z, 10.0f, 1e-4f);
  EXPECT_EQ(engine.Service<TweenService>()->Tweens().ActiveCount(), 0u);
}

TEST_F(TransformTweens, EachPropertyReachesItsEnd) {
  GameObject& parent = Create("Parent");
  parent.GetTransform().SetPosition(Vec3(1.0f, 0.0f, 0.0f));
  object.GetTransform().SetParent(&parent.GetTransform(), false);
  // The parent sits at x = 1, so the local end (0, 2, 0) must appear as world (1, 2, 0).
  MoveLocalTo(Tweens(), ref, Vec3(0.0f, 2.0f, 0.0f), 0.5f);
  RotateLocalTo(Tweens(), ref, Vec3(0.0f, 90.0f, 0.0f), 0.5f);
  ScaleTo(Tweens(), ref, 3.0f, 0.5f);
  Step(2, 0.25);
  const Transform& t = object.GetTransform();
  EXPECT_NEAR(t.Position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(t.Position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(t.Forward().x, 1.0f, 1e-4f);  // +90 yaw turns +Z to +X
  EXPECT_NEAR(t.LocalScale().y, 3.0f, 1e-4f);
}

TEST_F(TransformTweens, RotationTakesTheShortWay) {
  object.GetTransform().SetEulerAnglesWorld(Vec3(0.0f, 350.0f, 0.0f));
  // From 350 to 10 degrees is 20 degrees through 0 or 340 the other way. Halfway is 0 on the short
  // way and 180 on the long one.
  RotateTo(Tweens(), ref, Vec3(0.0f, 10.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
  Step(2, 0.25);
  // DeltaAngle is used because a yaw just under 360 is as close to 0 as one just above it.
  EXPECT_NEAR(DeltaAngle(object.GetTransform().EulerAnglesWorld().y, 0.0f), 0.0f, 1e-2f);
}

TEST_F(TransformTweens, DestroyedTargetStopsTheTweenSilently) {
  bool completed = false;
  MoveTo(Tweens(), ref, Vec3(5.0f), 1.0f).OnComplete([&] { completed = true; });
  Step(1, 0.25);
  Destroy(object);
  // Runs well past the tween's 1 s, so a late completion would show.
  Step(8, 0.25);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

TEST_F(TransformTweens, KillByObjectEndsEveryTweenOnIt) {
  GameObject& other = Create("Other");
  MoveTo(Tweens(), ref, Vec3(5.0f), 1.0f);
  ScaleTo(Tweens(), ref, 2.0f, 1.0f);
  ScaleTo(Tweens(), Ref<GameObject>(&other), 2.0f, 1.0f);
  EXPECT_TRUE(Tweens().IsTweening(KeyOf(object)));
  EXPECT_EQ(Tweens().Kill(KeyOf(object)), 2);
  EXPECT_FALSE(Tweens().IsTweening(KeyOf(object)));
  EXPECT_TRUE(Tweens().IsTweening(KeyOf(other)));
}

TEST_F(TransformTweens, UnscaledTweenRunsWhileTheGameIsPaused) {
  Time::SetScale(0.0f);
  ScaleTo(Tweens(), ref, 2.0f, 0.5f).SetUnscaledTime();
  MoveTo(Tweens(), ref, Vec3(4.0f), 0.5f);
  // Real time still passes at scale 0: the 0.5 s scaling ends within these three frames, while the
  // move never leaves its start.
  Step(3, 0.25);
  EXPECT_NEAR(object.GetTransform().LocalScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(object.GetTransform().Position().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace bp::tween
