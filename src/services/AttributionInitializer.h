#pragma once
// Starts the install-attribution service and passes what it learns on: the install's
// network selects the remote configuration's network timer, and analytics hears it all.

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/sdk/Attribution.h"

class AttributionInitializer final : public bp::Component {
 public:
  void OnStart() override;

  // Set with the scene; the token is a setting, never logged.
  std::shared_ptr<bp::sdk::AttributionService> attribution;
  std::string appToken;

  static void OnAttributionChanged(const bp::sdk::AttributionRecord& attribution);
};
