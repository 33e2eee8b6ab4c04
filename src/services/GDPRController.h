#pragma once
// The privacy-consent panel: where the ad network says a consent dialog applies, it asks
// once for consent to personalised advertising and to analytics, separately. Choices are
// stored at once, and on confirmation handed to the ad network, reported to analytics and,
// when analytics consent is withdrawn, sent to attribution as a request to forget the user.

#include <memory>

#include "core/ComponentSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/Attribution.h"

namespace bp::ui {
class Toggle;
}  // namespace bp::ui

class GDPRController final : public Core::Utils::tamsel::ComponentSingleton<GDPRController> {
 public:
  void OnCreate() override;

  // The panel's screens and switches, set with the scene.
  bp::Ref<bp::GameObject> firstPanel;        // the explanation and the accept buttons
  bp::Ref<bp::GameObject> thirdPanel;        // the detailed screen with the two switches
  bp::Ref<bp::GameObject> ifAnyClosedPanel;  // shown when accepting with a consent off
  bp::Ref<bp::ui::Toggle> ads;
  bp::Ref<bp::ui::Toggle> analytics;
  std::shared_ptr<bp::sdk::AttributionService> attribution;

  static bool IsAdsOn();
  static bool IsAnalyticsOn();

  void ShowPanel(bool value);
  void OnAcceptClickedWithCheck();
  void OnAcceptClicked();
  void AcceptAll();
  void OnAnalyticsToggled(bool value);
  void OnAdsToggled(bool value);
  // The detailed screen, from the menu's privacy button or the reminder banner.
  void Show3rdScreen();

  // How long the panel waits for the ad network's consent answer, in game seconds.
  static constexpr float kWaitForNetwork = 10.0f;

 private:
  bp::Routine ShowWhenNetworkAnswers();
  void ShowGDPR();
  void SyncToggles();
};

// The consent choices, confirmed: the ad network, analytics and attribution hear them. The
// consent panel and the data settings screen share it.
void ConfirmConsentChoices(bp::sdk::AttributionService* attribution);
