#pragma once
// The player's lifetime deaths, kills and trophies, shown when a tournament's popups start.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace bp::ui {
class Text;
}

class LevelCompletedCanvas final : public bp::Component {
 public:
  static LevelCompletedCanvas* Instance() { return instance_.Get(); }

  void OnCreate() override;
  void BindData();

  bp::Ref<bp::ui::Text> deathText;
  bp::Ref<bp::ui::Text> killText;
  bp::Ref<bp::ui::Text> trophyText;

 private:
  static inline bp::Ref<LevelCompletedCanvas> instance_;
};
