/*
 * Builds UI objects for tests and turns presses, moves and releases into single engine frames.
 * Each helper fills in the shared pointer state, which the event system reads through a callback,
 * and then steps the engine.
 */
#include "UiFixture.h"

namespace bp::ui::test {

UiFixture::UiFixture() {
  Ui().SetScreen({1125, 2436});
  // Returns a copy of the current state each time it is asked, so setting the member before a step
  // is enough.
  Events().SetPointerSource([this] { return pointer; });
}

GameObject& UiFixture::MakeCanvas(const std::string& name, int sortOrder) {
  GameObject& object = Create(name);
  object.AddComponent<Canvas>().SetSortOrder(sortOrder);
  return object;
}

GameObject& UiFixture::MakeElement(GameObject& parent, const std::string& name, Vec2 position,
                                   Vec2 size) {
  GameObject& object = scene->CreateObject(name, &parent.GetTransform());
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(Vec2(0.0f), Vec2(0.0f));
  rect.SetPivot(Vec2(0.0f));
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

GameObject& UiFixture::MakeImage(GameObject& parent, const std::string& name, Vec2 position,
                                 Vec2 size, Color color) {
  GameObject& object = MakeElement(parent, name, position, size);
  object.AddComponent<Image>().SetColor(color);
  return object;
}

void UiFixture::PressAt(Vec2 point) {
  pointer = {point, true, true, false, false};
  Step();
}

void UiFixture::MoveTo(Vec2 point) {
  // Held but not newly pressed, so this continues the press before it.
  pointer = {point, false, true, false, false};
  Step();
}

void UiFixture::ReleaseAt(Vec2 point) {
  pointer = {point, false, false, true, false};
  Step();
  // Clears the release flag without a frame, so a later plain step does not release again.
  pointer = {point, false, false, false, false};
}

void UiFixture::TapAt(Vec2 point) {
  PressAt(point);
  ReleaseAt(point);
}

}  // namespace bp::ui::test
