#pragma once
// Follows which UI group is shown, whoever switched it (the UI manager, the level-end
// popup queue): it raises `entered` when one of its groups comes up, and fades `fade` in
// while one of them is shown and out otherwise, on real time.

#include <vector>

#include "core/UIGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class CanvasGroup;
}

class GroupWatcher final : public bp::Component {
 public:
  void OnFrame() override;

  // Set with the scene.
  std::vector<UIGroup> groups;
  bp::Ref<bp::ui::CanvasGroup> fade;
  bp::Event<> entered;

 private:
  bool shown_ = false;
};
