/*
 * Hides the banner at creation, waits a limited time for the ad network to start, then shows the
 * banner if either consent is off.
 */
#include "gameui/ConsentBanner.h"

#include "core/Provided.h"
#include "platform/engine/Time.h"
#include "services/AdsController.h"
#include "services/GDPRController.h"

void ConsentBanner::OnCreate() {
  ComponentSingleton::OnCreate();
  Core::Provided<ConsentReminder>::BySingleton<ConsentBanner>();
  // An instance that is not the singleton stops here and starts no waiting routine of its own.
  if (Instance() != this) return;
  SetBannerActive(false);
  StartRoutine(ShowOnceNetworkStarts());
}

bp::Routine ConsentBanner::ShowOnceNetworkStarts() {
  float timer = GDPRController::kWaitForNetwork;
  const auto started = [] {
    const auto* ads = Core::Ads::AdsController::Instance();
    return ads && ads->network && ads->network->IsInitialized();
  };
  while (!started()) {
    // Giving up leaves the banner as it is, hidden unless another caller has shown it.
    if (timer <= 0.0f) co_return;
    co_await bp::NextFrame();
    timer -= bp::Time::Delta();
  }
  co_await bp::NextFrame();
  SetBannerActive(!GDPRController::IsAdsOn() || !GDPRController::IsAnalyticsOn());
}

void ConsentBanner::SetBannerActive(bool value) {
  // Without a device or a connection, even a true value hides the banner.
  if (auto* object = banner.Get()) object->SetActive(value && device && device->IsOnline());
}

void ConsentBanner::OnClick() {
  if (auto* consent = GDPRController::Instance()) consent->Show3rdScreen();
}
