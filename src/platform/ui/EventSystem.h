#pragma once
// EventSystem: turns the primary pointer into UI events, once per frame before the
// components run (so everything in a frame sees the same selection). Hit tests run
// top-down over the laid-out canvases (UiService::Raycast).
//
// The selected element follows the usual rule: a press on a selectable element that can
// be selected selects it; a press anywhere else, nothing included, clears the selection.
// The game reads CurrentSelected() to tell taps on the UI from taps on the world.
//
// Add the input service before this one so that BeforeFrame reads this frame's pointer.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/PointerEvents.h"

namespace bp::ui {

class EventSystem final : public EngineService {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;  // screen pixels

  // Where BeforeFrame reads the pointer; without one the system waits for Process calls.
  void SetPointerSource(std::function<PointerState()> source) { source_ = std::move(source); }
  void BeforeFrame() override;
  // Handles one frame of pointer input.
  void Process(const PointerState& pointer);

  GameObject* CurrentSelected() const { return selected_.Get(); }
  // Deselects the old element and selects the new one (null clears).
  void SetSelected(GameObject* object);

  // Typed text and editing keys, for the selected element.
  void SendText(std::string_view utf8);
  void SendKey(EditKey key, bool extendSelection = false);

  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

 private:
  void UpdateHover(GameObject* target, PointerEvent& event);
  void Press(GameObject* target, PointerEvent& event);
  void UpdateDrag(PointerEvent& event);
  void Release(GameObject* target, PointerEvent& event);
  void SelectOnPress(GameObject* target);

  std::function<PointerState()> source_;
  Ref<GameObject> selected_;
  std::vector<Ref<GameObject>> hovered_;  // the touched element and its ancestors
  Ref<GameObject> pressTarget_;
  Ref<GameObject> clickTarget_;
  Ref<GameObject> dragTarget_;
  bool pressing_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  Vec2 pressPosition_{0.0f};
  Vec2 lastPosition_{0.0f};
  float dragThreshold_ = kDefaultDragThreshold;
};

// The current engine's event system; the service is added on first use.
EventSystem& Events();

}  // namespace bp::ui
