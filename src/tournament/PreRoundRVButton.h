#pragma once
// A reward button of the bottle-spin screen. Once its offer is taken it turns into a
// badge: its card takes the taken colour, the tick shows and it no longer clicks.

#include "platform/engine/Component.h"
#include "platform/ui/UiTypes.h"

namespace bp {
class GameObject;
}  // namespace bp

class PreRoundRVButton final : public bp::Component {
 public:
  void SetSelected();
  bool IsSelected() const { return selected; }

  // Set with the scene; the tick and the glow may be absent.
  bp::Ref<bp::GameObject> tick;
  bp::Ref<bp::GameObject> glow;
  bp::ui::Color selectedBG = bp::ui::kWhite;

 private:
  bool selected = false;
};
