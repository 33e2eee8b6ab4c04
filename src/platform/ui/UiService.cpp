/*
 * Keeps the registered canvases and turns them into one node list per pass, which feeds both
 * drawing and hit tests. Render and Raycast both go through Layout, which sorts the live root
 * canvases and appends each one's nodes to the shared nodes_, reusing a canvas's kept nodes while
 * nothing they depend on has moved. The reference Layout returns is to that shared list, so the
 * next Layout, BuildDrawList or Raycast rewrites it.
 */
#include "platform/ui/UiService.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Graphic.h"

namespace bp::ui {
namespace {

// The clip is tested in screen pixels, the rect in the element's own units, so a rotated element
// is hit by its true shape.
bool TakesTouchAt(const UiNode& node, Vec2 screenPoint) {
  if (!node.graphic || !node.graphic->RaycastTarget()) return false;
  if (!node.group.blocksRaycasts || node.group.alpha <= 0.0f) return false;
  if (!node.clip.Contains(screenPoint)) return false;
  Vec2 local;
  return node.frame.ScreenToLocal(screenPoint, local) && node.frame.rect.Contains(local);
}

}  // namespace

void UiService::SetScreen(UiScreen screen) {
  if (screen.width < 1 || screen.height < 1) {
    screenReport_.Report(BadValue::ScreenTooSmall, "screen", "size below 1 × 1 pixel");
  }
  SetLayoutValue(screen_, UiScreen{std::max(screen.width, 1), std::max(screen.height, 1)});
}

void UiService::Register(Canvas& canvas) {
  canvases_.push_back({Ref<Canvas>(&canvas), nextRegistration_++});
}

void UiService::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Registration& r) { return r.canvas.Get() == &canvas; });
  // The kept layouts are keyed by address: a later canvas at the same address must not find this
  // one's nodes.
  laidOut_.erase(&canvas);
}

std::vector<Canvas*> UiService::Canvases() const {
  std::vector<Registration> live;
  for (const Registration& r : canvases_) {
    if (Canvas* canvas = r.canvas.Get(); canvas && canvas->IsRoot()) live.push_back(r);
  }
  // Stable, so equal sort orders keep registration order: A(1), B(0), C(1) gives B, A, C.
  std::stable_sort(live.begin(), live.end(), [](const Registration& a, const Registration& b) {
    return a.canvas->SortOrder() < b.canvas->SortOrder();
  });
  std::vector<Canvas*> sorted;
  for (const Registration& r : live) sorted.push_back(r.canvas.Get());
  return sorted;
}

const std::vector<UiNode>& UiService::Layout() {
  nodes_.clear();
  for (Canvas* canvas : Canvases()) AppendLayout(*canvas);
  return nodes_;
}

UiService::LaidOut::Pose UiService::PoseOf(const Transform& transform) {
  return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

// Compares the two counters first and walks the poses only when both match.
bool UiService::StillHolds(const LaidOut& laidOut) {
  if (!laidOut.done) return false;
  if (laidOut.generation != Engine::Get().Lookups().Generation()) return false;
  if (laidOut.layoutVersion != LayoutVersion()) return false;
  for (std::size_t i = 0; i < laidOut.nodes.size(); ++i) {
    if (!(PoseOf(laidOut.nodes[i].object->GetTransform()) == laidOut.poses[i])) return false;
  }
  return true;
}

void UiService::AppendLayout(Canvas& canvas) {
  // A world-anchored canvas follows the camera: laid out every time.
  if (canvas.IsWorldAnchored()) {
    LayoutCanvas(canvas, nodes_);
    return;
  }
  LaidOut& laidOut = laidOut_[&canvas];
  if (!StillHolds(laidOut)) {
    laidOut.nodes.clear();
    LayoutCanvas(canvas, laidOut.nodes);
    laidOut.poses.clear();
    for (const UiNode& node : laidOut.nodes)
      laidOut.poses.push_back(PoseOf(node.object->GetTransform()));
    // Read after the layout, so that changes the layout itself makes do not count against it next
    // time.
    laidOut.generation = Engine::Get().Lookups().Generation();
    laidOut.layoutVersion = LayoutVersion();
    laidOut.done = true;
  }
  nodes_.insert(nodes_.end(), laidOut.nodes.begin(), laidOut.nodes.end());
}

const UiDrawList& UiService::BuildDrawList() {
  drawList_.Clear();
  for (const UiNode& node : Layout()) {
    if (!node.graphic || node.group.alpha <= 0.0f) continue;
    // Emit runs while nodes_ is being iterated, so a graphic must not call Layout or Raycast from
    // it.
    node.graphic->Emit({node.frame, node.group.alpha, node.clip}, drawList_);
  }
  return drawList_;
}

GameObject* UiService::Raycast(Vec2 screenPoint) {
  Layout();
  // Backwards, so the element drawn last, on top, wins.
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (TakesTouchAt(*it, screenPoint)) return it->object;
  }
  return nullptr;
}

void UiService::SetClipboard(std::shared_ptr<Clipboard> clipboard) {
  clipboard_ = std::move(clipboard);
}

Clipboard& UiService::GetClipboard() {
  // Also covers a null passed to SetClipboard: the next call here makes a fresh, empty one.
  if (!clipboard_) clipboard_ = std::make_shared<MemoryClipboard>();
  return *clipboard_;
}

std::optional<Vec2> UiService::WorldToScreen(Vec3 world, float lift) const {
  if (!worldToScreen_) return std::nullopt;
  return worldToScreen_(world, lift);
}

void UiService::Render() {
  if (!drawListWanted_) {
    // Cleared so that DrawList does not keep showing an earlier frame's quads.
    drawList_.Clear();
    return;
  }
  BuildDrawList();
  if (sink_) sink_->Draw(drawList_);
}

UiService& Ui() {
  Engine& engine = Engine::Get();
  if (auto* service = engine.Service<UiService>()) return *service;
  return engine.AddService<UiService>();
}

void UiService::SetTextScale(float scale) {
  // 0.5 becomes 1 and 3 becomes 2; NaN and infinity become 1, as clamp would let NaN through.
  textScale_ = std::isfinite(scale) ? std::clamp(scale, 1.0f, 2.0f) : 1.0f;
}

}  // namespace bp::ui
