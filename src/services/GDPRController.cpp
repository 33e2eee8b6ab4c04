/*
 * Decides whether the consent panel has to appear, keeps its switches in step with the stored
 * choices and passes confirmed choices on. The stored settings are the shared state: a switch
 * writes them at once, and the other methods read them back instead of asking the switches. A
 * change takes effect outside the store only through ConfirmConsentChoices or AcceptAll. At
 * creation a routine waits for the ad network's answer before ShowGDPR chooses what to show.
 */
#include "services/GDPRController.h"

#include "core/Provided.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Toggle.h"
#include "progress/GameDataX.h"
#include "services/AdsController.h"
#include "services/ConsentReminder.h"
#include "services/CrossPromoController.h"
#include "services/EventsAndAnalytics.h"

namespace {

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

// Null when there is no ads controller or it has no network, so callers must check. The pointer is
// borrowed; look it up again instead of keeping it.
bp::sdk::AdNetwork* Network() {
  auto* ads = Core::Ads::AdsController::Instance();
  return ads ? ads->network.get() : nullptr;
}

// A missing network counts as no consent, so ShowGDPR cannot then conclude that showing is
// unnecessary.
bool NetworkHasConsent() {
  const auto* network = Network();
  return network && network->HasUserConsent();
}

void SetActive(const bp::Ref<bp::GameObject>& object, bool active) {
  if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

bool GDPRController::IsAdsOn() {
  return GameDataX::Get(SettingsKeys::GdprAds);
}

bool GDPRController::IsAnalyticsOn() {
  return GameDataX::Get(SettingsKeys::GdprAnalytics);
}

// The choices must be stored before this is called. With ads on and analytics off, the network is
// told true, attribution is asked to forget the user and GDPR_set is reported last. The
// attribution service may be null.
void ConfirmConsentChoices(bp::sdk::AttributionService* attribution) {
  const bool adsOn = GDPRController::IsAdsOn();
  const bool analyticsOn = GDPRController::IsAnalyticsOn();
  bp::Log::Info("[GDPR] Accepted!");
  bp::Log::Info("[GDPR] Consent: {}\nAnalytics: {}", TrueFalse(adsOn), TrueFalse(analyticsOn));
  if (auto* network = Network()) network->SetHasUserConsent(adsOn);
  Core::Ads::AdsController::disableConsentBanner = false;
  if (!analyticsOn && attribution) attribution->ForgetUser();
  // This call also moves consentToAnalytics to the stored choice; storing the choice alone does
  // not change that flag.
  if (auto* events = EventsAndAnalytics::Instance()) events->LogGDPRSet();
}

void GDPRController::OnCreate() {
  ComponentSingleton::OnCreate();
  // A second instance must not add its listeners or start another wait.
  if (Instance() != this) return;
  if (auto* toggle = ads.Get()) {
    toggle->onValueChanged.AddListener([this](bool on) { OnAdsToggled(on); });
  }
  if (auto* toggle = analytics.Get()) {
    toggle->onValueChanged.AddListener([this](bool on) { OnAnalyticsToggled(on); });
  }
  StartRoutine(ShowWhenNetworkAnswers());
}

bp::Routine GDPRController::ShowWhenNetworkAnswers() {
  float timer = kWaitForNetwork;
  // The answer is checked before the time, so one that arrives on the last frame still counts.
  // With frames of 0.5 s the timer falls from 10 to 0 in 20 frames, and then the routine ends
  // without calling ShowGDPR.
  while (!Core::Ads::AdsController::ConsentAnswered()) {
    if (timer <= 0.0f) co_return;
    bp::Log::Info("{} TIMER", timer);
    co_await bp::NextFrame();
    timer -= bp::Time::Delta();
  }
  ShowGDPR();
}

void GDPRController::ShowGDPR() {
  const bool hasConsent = NetworkHasConsent();
  // Both consents are needed to skip the panel: with ad consent given but analytics off, it is
  // still shown if showConsent is set.
  if (hasConsent && IsAnalyticsOn()) {
    bp::Log::Info("[GDPR] Showing isn't necessary. Has Consent : {} Analytics : {}",
                  TrueFalse(hasConsent), TrueFalse(IsAnalyticsOn()));
  } else if (Core::Ads::AdsController::showConsent) {
    bp::Log::Info("[GDPR] Consent Shown. Has Consent: {} Analytics: {}", TrueFalse(hasConsent),
                  TrueFalse(IsAnalyticsOn()));
    ShowPanel(true);
    if (auto* events = EventsAndAnalytics::Instance()) events->LogGDPRShown();
  } else {
    ShowPanel(false);
    bp::Log::Info("[GDPR] Consent Not Shown. Has Consent: {} Analytics: {}", TrueFalse(hasConsent),
                  TrueFalse(IsAnalyticsOn()));
  }
}

void GDPRController::SyncToggles() {
  // Set without notifying, since a notification would run the toggle handlers, which store and log
  // the value just read from the store.
  if (auto* toggle = ads.Get()) toggle->SetIsOnWithoutNotify(IsAdsOn());
  if (auto* toggle = analytics.Get()) toggle->SetIsOnWithoutNotify(IsAnalyticsOn());
}

void GDPRController::ShowPanel(bool value) {
  SyncToggles();
  SetActive(firstPanel, value);
  SetCrossPromotionShown(!value);
}

// With either consent off nothing is confirmed yet: the player gets the reminder banner and the
// extra panel, and ConfirmConsentChoices is not called.
void GDPRController::OnAcceptClickedWithCheck() {
  if (IsAdsOn() && IsAnalyticsOn()) {
    OnAcceptClicked();
    return;
  }
  if (auto* banner = Core::Provided<ConsentReminder>::Get()) banner->SetBannerActive(true);
  SetActive(ifAnyClosedPanel, true);
  SetCrossPromotionShown(true);
}

void GDPRController::OnAcceptClicked() {
  ConfirmConsentChoices(attribution.get());
  if (auto* banner = Core::Provided<ConsentReminder>::Get()) {
    // The reminder stays up unless both are on; ads on with analytics off gives true.
    banner->SetBannerActive(!(IsAnalyticsOn() && IsAdsOn()));
  }
  SetActive(firstPanel, false);
  SetCrossPromotionShown(true);
}

void GDPRController::AcceptAll() {
  // Both choices are stored before SyncToggles, which reads them from the store. This path
  // bypasses ConfirmConsentChoices, so it has to inform the network and set the analytics flag
  // itself.
  GameDataX::Set(SettingsKeys::GdprAds, true);
  GameDataX::Set(SettingsKeys::GdprAnalytics, true);
  EventsAndAnalytics::consentToAnalytics = true;  // no event says so, but events flow again
  SyncToggles();
  if (auto* network = Network()) network->SetHasUserConsent(true);
  if (auto* banner = Core::Provided<ConsentReminder>::Get()) banner->SetBannerActive(false);
  SetActive(firstPanel, false);
  SetCrossPromotionShown(true);
}

// Only the store changes here. Events keep following the earlier consent until the choice is
// confirmed.
void GDPRController::OnAnalyticsToggled(bool value) {
  GameDataX::Set(SettingsKeys::GdprAnalytics, value);
  bp::Log::Info("[GDPR] Analytics Enabled : {}", TrueFalse(value));
}

void GDPRController::OnAdsToggled(bool value) {
  GameDataX::Set(SettingsKeys::GdprAds, value);
  bp::Log::Info("[GDPR] Advertising Enabled : {}", TrueFalse(value));
}

// Opens the first panel together with the detailed one and hides the panel
// OnAcceptClickedWithCheck may have left open.
void GDPRController::Show3rdScreen() {
  SyncToggles();
  SetActive(firstPanel, true);
  SetActive(ifAnyClosedPanel, false);
  SetActive(thirdPanel, true);
  SetCrossPromotionShown(false);
}
