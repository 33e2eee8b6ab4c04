#pragma once
// The UI of the running engine: the screen size, the enabled canvases, the text layouter
// the texts use, and the frame's draw list. As an engine service it lays out and builds
// the draw list in the render phase and hands it to the draw sink, if one is set.

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/BadValueReport.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiLayout.h"

namespace bp::ui {

class Canvas;
class Clipboard;
class TextLayouter;

class UiService final : public EngineService {
 public:
  // Sizes below 1 × 1 are clamped (and reported once).
  void SetScreen(UiScreen screen);
  UiScreen Screen() const { return screen_; }

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Enabled root canvases in drawing order.
  std::vector<Canvas*> Canvases() const;

  // Lays every canvas out now; the nodes are in drawing order.
  const std::vector<UiNode>& Layout();
  // Lays out and fills the frame's draw list.
  const UiDrawList& BuildDrawList();
  const UiDrawList& DrawList() const { return drawList_; }
  // Lays out, then finds the topmost touch-taking element under a screen point.
  GameObject* Raycast(Vec2 screenPoint);

  // Where a point of the 3D world shows on screen, in pixels from the bottom left, after
  // lifting it `lift` metres along the camera's up (towards the top of the view, whichever
  // way the camera looks); none when no camera sees it. The renderer supplies it; canvases
  // anchored to the world use it.
  using WorldToScreenFn = std::function<std::optional<Vec2>(Vec3 world, float lift)>;
  void SetWorldToScreen(WorldToScreenFn project) { worldToScreen_ = std::move(project); }
  std::optional<Vec2> WorldToScreen(Vec3 world, float lift = 0.0f) const;

  void SetDrawSink(UiDrawSink* sink) { sink_ = sink; }
  // Whether the render phase builds the draw list; a renderer that will not draw this frame
  // (a headless run between screenshots) turns it off, and the list stays empty.
  void SetDrawListWanted(bool wanted) { drawListWanted_ = wanted; }
  void SetTextLayouter(std::shared_ptr<TextLayouter> layouter) { layouter_ = std::move(layouter); }
  // Every text is drawn this much larger (a reader's setting, 1 to 2), as far as its rect
  // still holds it: a text that would overflow grows less, never beyond the rect.
  void SetTextScale(float scale);
  float TextScale() const { return textScale_; }
  TextLayouter* GetTextLayouter() const { return layouter_.get(); }
  // Input fields copy and paste here; an in-process clipboard until one is set.
  void SetClipboard(std::shared_ptr<Clipboard> clipboard);
  Clipboard& GetClipboard();

  void Render() override;

 private:
  struct Registration {
    Ref<Canvas> canvas;
    std::uint64_t order;
  };
  // A canvas's nodes as last laid out, and what they were laid out from.
  struct LaidOut {
    struct Pose {
      Vec3 position;
      Quat rotation;
      Vec3 scale;
      bool operator==(const Pose&) const = default;
    };
    std::vector<UiNode> nodes;
    std::vector<Pose> poses;  // of each node's object, after the layout
    std::uint64_t generation = 0;
    std::uint64_t layoutVersion = 0;
    bool done = false;
  };
  void AppendLayout(Canvas& canvas);
  static LaidOut::Pose PoseOf(const Transform& transform);
  static bool StillHolds(const LaidOut& laidOut);

  UiScreen screen_;
  BadValueReport screenReport_;
  std::vector<Registration> canvases_;
  std::uint64_t nextRegistration_ = 0;
  std::vector<UiNode> nodes_;
  std::unordered_map<const Canvas*, LaidOut> laidOut_;
  UiDrawList drawList_;
  UiDrawSink* sink_ = nullptr;
  bool drawListWanted_ = true;
  float textScale_ = 1.0f;
  WorldToScreenFn worldToScreen_;
  std::shared_ptr<TextLayouter> layouter_;
  std::shared_ptr<Clipboard> clipboard_;
};

// The current engine's UI; the service is added on first use.
UiService& Ui();

}  // namespace bp::ui
