/*
 * Builds analytics, the consent panel and a banner in one build, then starts the ads controller in
 * a second one, so the panel is already waiting when the network answers. The recording services
 * are shared with the components, and tests read from them what was sent. A derived fixture
 * supplies the banner through AddBanner, and a test calls StartWithPanel before it touches the
 * panel. State meant to come from an earlier run, such as stored choices or a network with
 * consent, has to be in place before that call.
 */
#pragma once
// The services as Boot makes them, then the consent panel and its reminder banner; the ad
// network answers in StartWithPanel. The derived fixture chooses the banner.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "platform/sdk/Attribution.h"
#include "platform/ui/Toggle.h"
#include "services/EventsAndAnalytics.h"
#include "services/GDPRController.h"
#include "support/RecordingServices.h"

namespace bp::test {

class ConsentFixture : public AdsFixture {
 protected:
  // A static flag outlives each test, so it is set on the way in and on the way out; a test that
  // withdraws consent would otherwise silence the next one.
  ConsentFixture() { EventsAndAnalytics::consentToAnalytics = true; }
  ~ConsentFixture() override { EventsAndAnalytics::consentToAnalytics = true; }

  // Adds the reminder banner to the panel's canvas, in the panel's build.
  virtual void AddBanner(GameObject& canvas) = 0;

  GDPRController& StartWithPanel(sdk::AdsSettings settings) {
    engine.Components().BeginBuild();
    events = &Create("Analytics").AddComponent<EventsAndAnalytics>();
    events->analytics = analytics;
    events->social = social;
    GameObject& canvas = Create("Consent");
    consent = &canvas.AddComponent<GDPRController>();
    consent->attribution = attribution;
    consent->firstPanel = &Create("FirstPanel");
    consent->thirdPanel = &Create("ThirdPanel");
    consent->ifAnyClosedPanel = &Create("IfAnyClosed");
    consent->ads = &Create("AdsSwitch").AddComponent<ui::Toggle>();
    consent->analytics = &Create("AnalyticsSwitch").AddComponent<ui::Toggle>();
    AddBanner(canvas);
    engine.Components().EndBuild();
    // Hidden by hand after the build and before the network starts, so a first panel found active
    // later was opened by the controller.
    consent->firstPanel->SetActive(false);
    // Set before the start so that events which wait for the social SDK are not held back.
    social->initialized = true;
    // Start keeps a network the test made beforehand; the settings then supply just the ad units.
    Start(settings);
    return *consent;
  }
  std::vector<std::string> SocialNames() const {
    std::vector<std::string> names;
    for (const auto& [name, parameters] : social->events) names.push_back(name);
    return names;
  }
  // Looks at the social recording alone; what went to analytics is checked separately.
  bool Sent(const std::string& name) const {
    const auto names = SocialNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }
  bool BoolParameter(const std::string& event, const std::string& parameter) const {
    for (const auto& [name, parameters] : social->events) {
      if (name != event) continue;
      for (const auto& p : parameters) {
        if (p.name == parameter) return std::get<bool>(p.value);
      }
    }
    // A missing event or parameter is a failure of its own. The false returned below would
    // otherwise satisfy an EXPECT_FALSE on something never sent.
    ADD_FAILURE() << "no " << parameter << " in " << event;
    return false;
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingSocial> social = std::make_shared<RecordingSocial>();
  std::shared_ptr<sdk::LocalAttribution> attribution =
      std::make_shared<sdk::LocalAttribution>("", sdk::AttributionRecord{});
  EventsAndAnalytics* events = nullptr;
  GDPRController* consent = nullptr;
};

}  // namespace bp::test
