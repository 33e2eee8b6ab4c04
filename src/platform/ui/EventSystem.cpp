/*
 * Turns one PointerState per frame into handler calls, sharing a single PointerEvent among the
 * steps of that frame. Process hit-tests once, then runs hover, press, drag and release in that
 * order, so a press and release reported in the same frame still make a complete tap. Press stores
 * the targets that later frames use, and Release clears them. Text and keys take a separate path,
 * straight to the selected object.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/ui/EventDispatch.h"
#include "platform/ui/UiService.h"

namespace bp::ui {
namespace {

// The chain runs from the target up to its root, innermost first; a null target gives an empty
// chain, which makes UpdateHover send exits only.
std::vector<Ref<GameObject>> ChainOf(GameObject* target) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* object = target; object;) {
    chain.emplace_back(object);
    Transform* parent = object->GetTransform().Parent();
    object = parent ? &parent->Object() : nullptr;
  }
  return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& object) {
  return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

void EventSystem::BeforeFrame() {
  if (source_) Process(source_());
}

void EventSystem::Process(const PointerState& pointer) {
  const bool present = pointer.down || pointer.held || pointer.up || pointer.hovers;
  GameObject* target = present ? Ui().Raycast(pointer.position) : nullptr;
  PointerEvent event;
  event.position = pointer.position;
  // Before a press the current position stands in; Press overwrites it when the pointer goes down
  // in this frame.
  event.pressPosition = pressing_ ? pressPosition_ : pointer.position;
  event.delta = pointer.position - lastPosition_;
  event.hovered = target;

  UpdateHover(target, event);
  if (pointer.down) Press(target, event);
  if (pressing_ && pointer.held && !pointer.up) UpdateDrag(event);
  if (pointer.up && pressing_) Release(target, event);
  // A finger leaves the screen with its release; a mouse stays.
  if (pointer.up && !pointer.hovers) UpdateHover(nullptr, event);
  lastPosition_ = pointer.position;
}

// Compares the old and new chains, so moving between two children of one panel leaves the panel
// itself undisturbed. Exits run from the innermost object outwards, enters from the outermost
// inwards. hovered_ is replaced only after the calls, because both loops need the old chain.
void EventSystem::UpdateHover(GameObject* target, PointerEvent& event) {
  std::vector<Ref<GameObject>> chain = ChainOf(target);
  for (const Ref<GameObject>& old : hovered_) {
    if (Contains(chain, old)) continue;
    ExecuteOn<IPointerExitHandler>(old.Get(), [&](auto& h) { h.OnPointerExit(event); });
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (Contains(hovered_, *it)) continue;
    ExecuteOn<IPointerEnterHandler>(it->Get(), [&](auto& h) { h.OnPointerEnter(event); });
  }
  hovered_ = std::move(chain);
}

void EventSystem::Press(GameObject* target, PointerEvent& event) {
  pressing_ = true;
  dragging_ = false;
  eligibleForClick_ = true;
  pressPosition_ = event.position;
  event.pressPosition = event.position;
  // Selection changes before the down handlers run, so a field losing the selection has already
  // ended its editing by then.
  SelectOnPress(target);
  GameObject* down =
      ExecuteUp<IPointerDownHandler>(target, [&](auto& h) { h.OnPointerDown(event); });
  clickTarget_ = FindHandler<IPointerClickHandler>(target);
  // Without a down handler the click target counts as pressed, so it still receives OnPointerUp.
  pressTarget_ = down ? down : clickTarget_.Get();
  dragTarget_ = FindHandler<IDragHandler>(target);
  event.pressed = pressTarget_;
}

// Only the nearest object with a select handler is asked. If none of its handlers agrees, the
// selection is cleared; the search does not continue to a higher ancestor.
void EventSystem::SelectOnPress(GameObject* target) {
  GameObject* selectable = FindHandler<ISelectHandler>(target);
  bool canSelect = false;
  ExecuteOn<ISelectHandler>(selectable,
                            [&](auto& h) { canSelect = canSelect || h.CanBeSelected(); });
  SetSelected(canSelect ? selectable : nullptr);
}

void EventSystem::UpdateDrag(PointerEvent& event) {
  GameObject* dragTarget = dragTarget_.Get();
  if (!dragTarget) return;
  event.pressed = pressTarget_;
  if (!dragging_) {
    // With the default threshold of 10, a press at (100, 100) starts dragging at (106, 108),
    // exactly 10 pixels away. The distance is taken from the press, so slow movement adds up over
    // frames.
    if (glm::distance(event.position, pressPosition_) < dragThreshold_) return;
    dragging_ = true;
    ExecuteOn<IBeginDragHandler>(dragTarget, [&](auto& h) { h.OnBeginDrag(event); });
    // A drag taken by another element than the pressed one ends the press: no click.
    if (pressTarget_.Get() != dragTarget) {
      ExecuteOn<IPointerUpHandler>(pressTarget_.Get(), [&](auto& h) { h.OnPointerUp(event); });
      pressTarget_.Reset();
      eligibleForClick_ = false;
    }
  } else if (event.delta == Vec2(0.0f)) {
    return;
  }
  // Set after OnBeginDrag, whose handlers still see false. The frame that begins a drag also sends
  // the first OnDrag, even if the pointer did not move in that frame.
  event.dragging = true;
  ExecuteOn<IDragHandler>(dragTarget, [&](auto& h) { h.OnDrag(event); });
}

void EventSystem::Release(GameObject* target, PointerEvent& event) {
  event.pressed = pressTarget_;
  event.dragging = dragging_;
  ExecuteOn<IPointerUpHandler>(pressTarget_.Get(), [&](auto& h) { h.OnPointerUp(event); });
  GameObject* click = FindHandler<IPointerClickHandler>(target);
  // The release must resolve to the same click handler object as the press. An element that drags
  // itself keeps its eligibility, so it can receive a click and then OnEndDrag.
  if (eligibleForClick_ && click && click == clickTarget_.Get()) {
    ExecuteOn<IPointerClickHandler>(click, [&](auto& h) { h.OnPointerClick(event); });
  }
  if (dragging_) {
    ExecuteOn<IEndDragHandler>(dragTarget_.Get(), [&](auto& h) { h.OnEndDrag(event); });
  }
  pressing_ = dragging_ = eligibleForClick_ = false;
  pressTarget_.Reset();
  clickTarget_.Reset();
  dragTarget_.Reset();
}

void EventSystem::SetSelected(GameObject* object) {
  if (selected_.Get() == object) return;
  GameObject* old = selected_.Get();
  // Stored before the callbacks, so CurrentSelected already returns the new object inside
  // OnDeselect.
  selected_ = object;
  ExecuteOn<ISelectHandler>(old, [](auto& h) { h.OnDeselect(); });
  ExecuteOn<ISelectHandler>(object, [](auto& h) { h.OnSelect(); });
}

// Goes to the selected object alone, without bubbling to its ancestors; with no selection the text
// is dropped.
void EventSystem::SendText(std::string_view utf8) {
  ExecuteOn<ITextInputHandler>(selected_.Get(), [&](auto& h) { h.OnTextInput(utf8); });
}

void EventSystem::SendKey(EditKey key, bool extendSelection) {
  ExecuteOn<ITextInputHandler>(selected_.Get(),
                               [&](auto& h) { h.OnEditKey(key, extendSelection); });
}

EventSystem& Events() {
  Engine& engine = Engine::Get();
  if (auto* service = engine.Service<EventSystem>()) return *service;
  return engine.AddService<EventSystem>();
}

}  // namespace bp::ui
