// The loading screen in Boot: two coral curtains that meet over the screen while Main is
// thrown away and loaded again, with the game's name where they meet.

#include "content/hud/ClipAnimator.h"
#include "content/hud/HudLook.h"
#include "content/scenes/MainSceneParts.h"
#include "content/screens/ScreenBuilder.h"
#include "gameui/LoadingScreen.h"
#include "gameui/RoundTransition.h"
#include "gameui/ScreenTransition.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace content::scenes {

namespace {

using content::screens::kCoral;
using content::screens::kMiddle;
using content::screens::ScreenBuilder;
using Ease = bp::tween::Ease;

// Over every screen of the game but the advertisements, which show while it is shut.
constexpr int kCurtainSortOrder = 950;
const bp::ui::Color kCurtainShade = bp::ui::Rgba8(0xC9, 0x44, 0x4F);
const bp::ui::Color kNight = bp::ui::Rgba8(0x2B, 0x2D, 0x42);

struct Curtain {
  bp::ui::RectTransform* left;
  bp::ui::RectTransform* right;
  bp::GameObject* badge;
};

// One half of the screen, full height on any window, with a darker fold at its inner edge.
bp::ui::RectTransform& Half(ScreenBuilder& b, bp::GameObject& parent, bool left) {
  bp::GameObject& half = b.Stretched(parent, left ? "Left" : "Right");
  auto* place = half.GetComponent<bp::ui::RectTransform>();
  place->SetAnchors({left ? 0.0f : 0.5f, 0.0f}, {left ? 0.5f : 1.0f, 1.0f});
  half.AddComponent<bp::ui::Image>().SetColor(kCoral);
  bp::GameObject& fold = b.Stretched(half, "Fold");
  auto* foldPlace = fold.GetComponent<bp::ui::RectTransform>();
  foldPlace->SetAnchors({left ? 0.92f : 0.0f, 0.0f}, {left ? 1.0f : 0.08f, 1.0f});
  fold.AddComponent<bp::ui::Image>().SetColor(kCurtainShade);
  return *place;
}

float OpenOffset(const bp::ui::RectTransform& half, bool left) {
  const float across = std::max(half.Size().x, kMiddle) + 40.0f;
  return left ? -across : across;
}

void Draw(const Curtain& curtain, bool shut, float seconds) {
  auto& tweens = bp::tween::Tweens();
  const Ease ease = shut ? Ease::OutCubic : Ease::InCubic;
  for (auto [half, left] : {std::pair{curtain.left, true}, std::pair{curtain.right, false}}) {
    const bp::Vec2 to{shut ? 0.0f : OpenOffset(*half, left), 0.0f};
    bp::ui::AnchorPosTo(tweens, half, to, seconds).SetEase(ease).SetUnscaledTime();
  }
  // Away while the curtain is open, so nothing reads it under the round's texts.
  bp::GameObject* badge = curtain.badge;
  if (shut) badge->SetActive(true);
  bp::tween::ScaleTo(tweens, badge, shut ? 1.0f : 0.0f, seconds)
      .SetEase(shut ? Ease::OutBack : Ease::InQuad)
      .SetUnscaledTime()
      .OnComplete([badge = bp::Ref<bp::GameObject>(badge), shut] {
        if (auto* live = badge.Get(); live && !shut) live->SetActive(false);
      });
}

RoundTransition& AddCurtain(ScreenBuilder& b, bp::GameObject& canvas) {
  bp::GameObject& root = b.Stretched(canvas, "RoundTransition");
  Curtain curtain{&Half(b, root, true), &Half(b, root, false), nullptr};
  auto& badge = b.Card(root, {kMiddle, 1218.0f}, {720.0f, 300.0f}, kNight, "Badge");
  b.Label(badge.Owner(), {360.0f, 150.0f}, {680.0f, 260.0f}, "<b>Bottle\nParty</b>", 96.0f,
          content::hud::kGold);
  badge.SetRaycastTarget(false);
  content::screens::PivotAtCentre(badge.Owner());
  curtain.badge = &badge.Owner();
  // Drawn apart at the start: the first load shows no curtain.
  curtain.left->SetAnchoredPosition({OpenOffset(*curtain.left, true), 0.0f});
  curtain.right->SetAnchoredPosition({OpenOffset(*curtain.right, false), 0.0f});
  badge.Owner().GetTransform().SetLocalScale(bp::Vec3(0.0f));
  badge.Owner().SetActive(false);
  auto& clips = root.AddComponent<content::hud::ClipAnimator>();
  clips.clips["Close"] = [curtain] { Draw(curtain, true, RoundTransition::Seconds()); };
  clips.clips["Open"] = [curtain] { Draw(curtain, false, RoundTransition::Seconds()); };
  auto& transition = root.AddComponent<RoundTransition>();
  transition.animator = &clips;
  return transition;
}

// Used when the curtain is switched off: a night-blue wipe round the clock, then a fade.
ScreenTransition& AddWipe(ScreenBuilder& b, bp::GameObject& canvas) {
  bp::GameObject& wipe = b.Stretched(canvas, "ScreenTransition");
  auto& image = wipe.AddComponent<bp::ui::Image>();
  image.SetColor(kNight);
  image.SetEnabled(false);
  auto& transition = wipe.AddComponent<ScreenTransition>();
  transition.Set({ScreenTransition::Type::Fill360, 0.4f, Ease::InOutSine, {}, {}},
                 {ScreenTransition::Type::Fade, 0.35f, Ease::OutQuad, {}, {}});
  return transition;
}

}  // namespace

void AddLoadingScreen(bp::Scene& scene) {
  ScreenBuilder b(scene);
  bp::GameObject& canvas = scene.CreateObject("LoadingCanvas");
  canvas.AddComponent<bp::ui::Canvas>().SetSortOrder(kCurtainSortOrder);
  ScreenTransition& transition = AddWipe(b, canvas);
  transition.useCustom = true;
  transition.roundTransition = &AddCurtain(b, canvas);
  canvas.AddComponent<LoadingScreen>().screenTransitionController = &transition;
}

}  // namespace content::scenes
