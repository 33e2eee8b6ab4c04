#pragma once
// The privacy data settings screen: the two consent switches where the consent dialog
// applies, a plain notice elsewhere; its accept button confirms the choices.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Attribution.h"

namespace bp::ui {
class Toggle;
}  // namespace bp::ui

class DataSettings final : public bp::Component {
 public:
  void OnCreate() override;
  // Each time the screen is shown.
  void OnEnable() override;
  void Accept();

  bp::Ref<bp::GameObject> nonEU;
  bp::Ref<bp::GameObject> EU;
  bp::Ref<bp::ui::Toggle> ads;
  bp::Ref<bp::ui::Toggle> analytics;
  bp::Ref<bp::GameObject> banner;
  std::shared_ptr<bp::sdk::AttributionService> attribution;
};
