/*
 * Gives tests two components that note the pointer callbacks they get, so that a test can attach
 * one, play input and read the public fields. One handles the whole range from enter to end-drag,
 * the other nothing but clicks, which matters because an event goes to the nearest object up the
 * hierarchy that handles it.
 */
#pragma once
// Records the pointer events an object receives, as "down", "up", "click", ... in order.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

namespace bp::ui::test {

class PointerRecorder final : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
 public:
  void OnPointerDown(PointerEvent&) override { events.push_back("down"); }
  void OnPointerUp(PointerEvent&) override { events.push_back("up"); }
  void OnPointerClick(PointerEvent&) override { events.push_back("click"); }
  void OnPointerEnter(PointerEvent&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEvent&) override { events.push_back("exit"); }
  void OnBeginDrag(PointerEvent&) override { events.push_back("begin-drag"); }
  // Keeps the position instead of a name, so tests can check where each drag went, and the event
  // list stays free of one entry per moved frame.
  void OnDrag(PointerEvent& event) override { drags.push_back(event.position); }
  void OnEndDrag(PointerEvent&) override { events.push_back("end-drag"); }

  std::vector<std::string> events;
  std::vector<Vec2> drags;
};

// Only hears clicks: a press on it goes to whatever takes presses above.
class ClickRecorder final : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEvent&) override { ++clicks; }
  int clicks = 0;
};

}  // namespace bp::ui::test
