#pragma once
// What the event system reads (the pointer this frame) and what it calls: handler
// interfaces that a component implements beside Component to hear about the pointer.
// A handler hears an event when it is active and enabled and it sits on the touched
// element or on the nearest ancestor that has a handler of that kind.

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/math/Math.h"

namespace bp::ui {

// The primary pointer this frame, in screen pixels (origin bottom left).
struct PointerState {
  Vec2 position{0.0f};
  bool down = false;    // went down this frame
  bool held = false;    // is down (the frame it went down included)
  bool up = false;      // went up this frame
  bool hovers = false;  // a mouse, which stays over the screen between presses
};

struct PointerEvent {
  Vec2 position{0.0f};
  Vec2 pressPosition{0.0f};
  Vec2 delta{0.0f};         // since the last frame
  Ref<GameObject> pressed;  // the element that took the press
  Ref<GameObject> hovered;  // the element under the pointer
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};
// Sent to the element that took the press, wherever the pointer is let go.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};
// Down and up on the same element, with no drag taken over by another element between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};
// Enter and exit go to every object of the touched element's chain that gains or loses
// the pointer (each object only for itself).
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};
// A drag begins once the held pointer has moved the drag threshold from its press.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};

// An element that can be the event system's selected element.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual bool CanBeSelected() const = 0;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

// Editing keys the input layer passes on to the selected element.
enum class EditKey {
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  SelectAll,
  Copy,
  Cut,
  Paste,
  Submit
};

class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  // `extendSelection` is the shift key, for the caret moves.
  virtual void OnEditKey(EditKey key, bool extendSelection) = 0;
};

}  // namespace bp::ui
