/*
 * Ties the two consent switches to the saved settings. A switch saves its value as soon as the
 * player changes it, and showing the screen loads the saved values back into the switches. Accept
 * then passes the choices on and closes the screen.
 */
#include "gameui/DataSettings.h"

#include "platform/engine/Log.h"
#include "platform/ui/Toggle.h"
#include "progress/GameDataX.h"
#include "services/AdsController.h"
#include "services/GDPRController.h"

void DataSettings::OnCreate() {
  if (auto* toggle = ads.Get()) {
    toggle->onValueChanged.AddListener([](bool on) {
      GameDataX::Set(SettingsKeys::GdprAds, on);
      bp::Log::Info("[GDPR] Advertising Enabled : {}", on ? "True" : "False");
    });
  }
  if (auto* toggle = analytics.Get()) {
    toggle->onValueChanged.AddListener([](bool on) {
      GameDataX::Set(SettingsKeys::GdprAnalytics, on);
      bp::Log::Info("[GDPR] Analytics Enabled : {}", on ? "True" : "False");
    });
  }
}

void DataSettings::OnEnable() {
  const bool applies = Core::Ads::AdsController::showConsent;
  bp::Log::Info("{} CON", applies ? "True" : "False");
  if (auto* o = EU.Get()) o->SetActive(applies);
  if (auto* o = nonEU.Get()) o->SetActive(!applies);
  // Where consent does not apply, the switches are left untouched.
  if (!applies) return;
  // Set without notifying, or the listener from OnCreate would save and log a change the player
  // never made.
  if (auto* toggle = ads.Get()) toggle->SetIsOnWithoutNotify(GDPRController::IsAdsOn());
  if (auto* toggle = analytics.Get()) {
    toggle->SetIsOnWithoutNotify(GDPRController::IsAnalyticsOn());
  }
}

void DataSettings::Accept() {
  ConfirmConsentChoices(attribution.get());
  Owner().SetActive(false);
  if (auto* o = banner.Get()) {
    o->SetActive(GDPRController::IsAdsOn() && GDPRController::IsAnalyticsOn());
  }
}
