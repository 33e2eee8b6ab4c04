#pragma once
// The small reminder that a consent is off; a tap opens the detailed consent screen. Never
// shown without a network connection.

#include <memory>

#include "core/ComponentSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Device.h"
#include "services/ConsentReminder.h"

class ConsentBanner final : public Core::Utils::tamsel::ComponentSingleton<ConsentBanner>,
                            public ConsentReminder {
 public:
  void OnCreate() override;

  bp::Ref<bp::GameObject> banner;
  std::shared_ptr<bp::sdk::Device> device;  // none: offline

  void SetBannerActive(bool value) override;
  void OnClick();

 private:
  bp::Routine ShowOnceNetworkStarts();
};
