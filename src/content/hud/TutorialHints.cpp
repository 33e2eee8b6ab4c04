/*
 * Builds the finger hints once, invisible, and registers named clips that set the caption, start
 * the finger's loop and fade the panel in. Playing a clip again is fine because each helper kills
 * the running tweens of the object it is about to move or fade. The loops and fades use unscaled
 * time, so they keep moving while the game is frozen.
 */
#include "content/hud/TutorialHints.h"

#include "content/hud/ClipAnimator.h"
#include "content/hud/HudLook.h"
#include "content/hud/ShootingOnboarder.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace content::hud {

namespace {

using bp::Vec2;
using screens::kMiddle;
using screens::kWidth;

// Only references: the scene owns the objects, and this bundle may go once the clips have bound to
// them.
struct Hint {
  bp::GameObject& root;
  bp::ui::Text& line;
  bp::ui::RectTransform& finger;
};

// A hidden panel with a caption on a dark plate, `gap` above the finger.
Hint MakeHint(screens::ScreenBuilder& b, bp::GameObject& parent, const char* name, float y,
              float gap = 260.0f) {
  bp::GameObject& root = b.Stretched(parent, name);
  auto& shown = root.AddComponent<bp::ui::CanvasGroup>();
  shown.SetAlpha(0.0f);
  // The panel stays active at alpha 0 and covers its parent, so it has to let touches through to
  // the game beneath.
  shown.SetBlocksRaycasts(false);
  b.Card(root, {kMiddle, y + gap}, {900.0f, 150.0f}, kPlate, "Plate").SetRaycastTarget(false);
  auto& line = b.Label(root, {kMiddle, y + gap}, {880.0f, 150.0f}, "", 60.0f, bp::ui::kWhite);
  bp::GameObject& finger = TouchIcon(b, root, {kMiddle, y}, 170.0f);
  return {root, line, *finger.GetComponent<bp::ui::RectTransform>()};
}

void Appear(bp::GameObject& hint, float alpha = 1.0f) {
  auto* group = hint.GetComponent<bp::ui::CanvasGroup>();
  // An earlier fade still running would keep writing its own alpha against this one.
  bp::tween::Tweens().Kill(bp::tween::KeyOf(hint));
  bp::ui::FadeTo(bp::tween::Tweens(), group, alpha, 0.25f).SetUnscaledTime();
}

// Gone, its finger stopped too: a moving element lays the whole screen out every frame.
void Vanish(bp::GameObject& hint, bp::ui::RectTransform& finger) {
  auto& tweens = bp::tween::Tweens();
  tweens.Kill(bp::tween::KeyOf(finger.Owner()));
  if (auto* group = hint.GetComponent<bp::ui::CanvasGroup>()) {
    // The fade has to be killed before alpha is set, or its next step would bring the hint back.
    tweens.Kill(bp::tween::KeyOf(hint));
    group->SetAlpha(0.0f);
  }
}

// The finger glides from its rest by `move` and back, for as long as the hint shows.
void Glide(bp::ui::RectTransform& finger, Vec2 rest, Vec2 move, float seconds) {
  auto& tweens = bp::tween::Tweens();
  tweens.Kill(bp::tween::KeyOf(finger.Owner()));
  // Back to rest first, since a killed glide leaves the finger anywhere on its path and the new
  // stroke would end in the right place but start from the wrong one.
  finger.SetAnchoredPosition(rest);
  bp::ui::AnchorPosTo(tweens, &finger, rest + move, seconds)
      .SetEase(bp::tween::Ease::InOutSine)
      .SetLoops(-1, bp::tween::LoopType::Yoyo)
      .SetUnscaledTime();
}

void Press(bp::ui::RectTransform& finger) {
  auto& tweens = bp::tween::Tweens();
  tweens.Kill(bp::tween::KeyOf(finger.Owner()));
  bp::tween::ScaleTo(tweens, &finger.Owner(), 0.8f, 0.35f)
      .SetLoops(-1, bp::tween::LoopType::Yoyo)
      .SetUnscaledTime();
}

}  // namespace

void AddShootingHint(screens::ScreenBuilder& b, bp::GameObject& shootingGroup) {
  bp::GameObject& holder = b.Stretched(shootingGroup, "ShootingOnboarder");
  Hint hint = MakeHint(b, holder, "DragHint", 700.0f);
  auto& clips = hint.root.AddComponent<ClipAnimator>();
  const Vec2 rest = hint.finger.AnchoredPosition();
  // The captures bind to the scene objects behind the Hint's references, not to the local Hint, so
  // they outlast this function. They hold as long as the panel lives.
  clips.clips["Drag"] = [&hint = hint.root, &line = hint.line, &finger = hint.finger, rest] {
    line.SetText("<b>DRAG</b> TO AIM");
    // A press stopped halfway leaves the finger shrunken, so the scale is restored before it
    // glides.
    finger.Owner().GetTransform().SetLocalScale(bp::Vec3(1.0f));
    Glide(finger, rest, {220.0f, 120.0f}, 0.8f);
    Appear(hint);
  };
  // There is no fade-in here: the onboarder plays "Drag" before it can play "Release", so the
  // panel is already showing or on its way.
  clips.clips["Release"] = [&line = hint.line, &finger = hint.finger] {
    line.SetText("<b>RELEASE</b> TO SHOOT");
    Press(finger);
  };
  // Added once the clips are in place, because its OnCreate looks for an animator among the
  // children.
  holder.AddComponent<ShootingOnboarder>();
}

void AddRunningHints(screens::ScreenBuilder& b, bp::GameObject& runningGroup) {
  bp::GameObject& holder = b.Stretched(runningGroup, "RunningHints");
  auto& clips = holder.AddComponent<ClipAnimator>();
  // The freeze darkens the course so the one thing to do stands out.
  auto& dim = b.Card(holder, {kMiddle, 1218.0f}, {kWidth, 2436.0f}, kShade, "Dim");
  dim.SetShape(bp::ui::UiShape::Rectangle);
  // The swipe being taught has to pass through the dimmed screen.
  dim.SetRaycastTarget(false);
  dim.SetAlpha(0.0f);
  Hint run = MakeHint(b, holder, "RunHint", 430.0f);
  // The finger sweeps up 320 units: the caption waits above its stroke.
  Hint dodge = MakeHint(b, holder, "DodgeHint", 800.0f, 560.0f);
  const Vec2 runRest = run.finger.AnchoredPosition();
  const Vec2 dodgeRest = dodge.finger.AnchoredPosition();
  clips.clips["Play"] = [&root = run.root, &line = run.line, &finger = run.finger, runRest] {
    line.SetText("<b>HOLD AND DRAG</b> TO RUN");
    Glide(finger, runRest, {0.0f, 140.0f}, 0.7f);
    Appear(root);
    // Four seconds is long enough for the group to be torn down, so the callback holds Refs and
    // checks both. If the dodge hint has already hidden this one, hiding it again changes nothing.
    bp::Ref<bp::GameObject> ref = &root;
    bp::Ref<bp::ui::RectTransform> hand = &finger;
    bp::tween::Tweens().CreateSequence().AppendInterval(4.0f).AppendCallback([ref, hand] {
      if (ref && hand) Vanish(*ref, *hand);
    });
  };
  clips.clips["DodgeTutorial"] = [&root = dodge.root, &line = dodge.line, &finger = dodge.finger,
                                  &dim, &run = run.root, &runFinger = run.finger, dodgeRest] {
    // The running hint goes first, so that two captions and two fingers do not show together.
    Vanish(run, runFinger);
    line.SetText("<b>SWIPE UP</b> TO JUMP!");
    // The finger is 170 tall and tops out at 800 + 320 + 85 = 1205, below the caption plate's
    // lower edge at 1360 - 75 = 1285.
    Glide(finger, dodgeRest, {0.0f, 320.0f}, 0.6f);
    dim.SetAlpha(kShade.a);
    Appear(root);
  };
}

}  // namespace content::hud
