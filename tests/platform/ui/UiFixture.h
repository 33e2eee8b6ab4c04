#pragma once
// An engine with the UI on a 1125 × 2436 screen (one canvas unit per pixel) and a
// scripted pointer that the event system reads every frame.

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"
#include "support/EngineFixture.h"

namespace bp::ui::test {

class UiFixture : public bp::test::EngineFixture {
 protected:
  UiFixture();

  GameObject& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0);
  // A child anchored at its parent's bottom-left corner with its pivot there too, so that
  // `position` and `size` are its rect in the parent.
  GameObject& MakeElement(GameObject& parent, const std::string& name, Vec2 position, Vec2 size);
  // MakeElement with an image that takes touches.
  GameObject& MakeImage(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                        Color color = kWhite);

  // One frame each, through the engine.
  void PressAt(Vec2 point);
  void MoveTo(Vec2 point);
  void ReleaseAt(Vec2 point);
  void TapAt(Vec2 point);

  PointerState pointer;
};

}  // namespace bp::ui::test
