/*
 * Builds the crosshair and fades it out while the zoomer camera is the active one. AddCrosshair
 * hangs the ticks and the dot under the ring's object, whose canvas group lets one alpha fade them
 * all. KillZoomHider compares cameras every late frame and starts a fade only when the answer
 * changes.
 */
#include "content/hud/Crosshair.h"

#include "mechanics/Rifle.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "tournament/CameraManager.h"

namespace content::hud {

namespace {

bool KillZoomShows() {
  const auto* cameras = Core::CameraManager::Instance();
  const auto* zoomer = cameras ? cameras->GetCamera(Core::CameraView::ZoomerCam) : nullptr;
  // Without a manager or a zoomer camera the answer is no, so the mark stays visible.
  return zoomer && cameras->ActiveCamera() == zoomer;
}

}  // namespace

void KillZoomHider::OnLateFrame() {
  auto* canvas = group.Get();
  const bool hide = KillZoomShows();
  // hidden_ holds the state being faded to; without this test every frame would kill the fade and
  // start it afresh.
  if (!canvas || hide == hidden_) return;
  hidden_ = hide;
  auto& tweens = bp::tween::Tweens();
  tweens.Kill(bp::tween::KeyOf(canvas->Owner()));
  // Real time: the close-up runs slowed.
  bp::ui::FadeTo(tweens, group, hide ? 0.0f : 1.0f, kFadeSeconds).SetUnscaledTime();
}

bp::GameObject& AddCrosshair(screens::ScreenBuilder& b, bp::GameObject& screen) {
  bp::GameObject& mark =
      b.Element(screen, {screens::kMiddle, 1218.0f}, {150.0f, 150.0f}, Rifle::kCrosshairName);
  auto* place = mark.GetComponent<bp::ui::RectTransform>();
  // Overrides the place given to Element, so the mark stays centred whatever the screen's height.
  place->SetAnchors(bp::Vec2(0.5f), bp::Vec2(0.5f));
  place->SetPivot(bp::Vec2(0.5f));
  place->SetAnchoredPosition(bp::Vec2(0.0f));
  place->SetSizeDelta({150.0f, 150.0f});
  auto& ring = mark.AddComponent<bp::ui::Image>();
  ring.SetColor(bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0x70));
  ring.SetShape(bp::ui::UiShape::Circle, 75.0f);
  ring.SetRaycastTarget(false);
  for (const bp::Vec2 tick : {bp::Vec2(75.0f, 20.0f), bp::Vec2(75.0f, 130.0f),
                              bp::Vec2(20.0f, 75.0f), bp::Vec2(130.0f, 75.0f)}) {
    // The tick at (20, 75) lies flat, 34 by 8; the one at (75, 20) stands, 8 by 34.
    const bool across = tick.y == 75.0f;
    b.Card(mark, tick, across ? bp::Vec2(34.0f, 8.0f) : bp::Vec2(8.0f, 34.0f), screens::kInk,
           "Tick")
        .SetRaycastTarget(false);
  }
  b.Card(mark, {75.0f, 75.0f}, {18.0f, 18.0f}, screens::kCoral, "Dot").SetRaycastTarget(false);
  auto& hider = mark.AddComponent<KillZoomHider>();
  hider.group = &mark.AddComponent<bp::ui::CanvasGroup>();
  return mark;
}

}  // namespace content::hud
