#pragma once
// What a rewarded advertisement of the local ad network does, for the offer tests through
// the real scenes: it pays, is closed before its reward, or never fills.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/sdk/LocalAdNetwork.h"

namespace bp::test {

enum class AdOutcome { Paid, ClosedEarly, NotReady };

inline std::shared_ptr<sdk::LocalAdNetwork> Network(AdOutcome outcome) {
  auto settings = sdk::AdsSettings::BuiltInTest();
  settings.loadLatencySeconds = 0.1;
  settings.interstitialCloseSeconds = 0.5;
  settings.rewardedSeconds = 2.0;
  if (outcome == AdOutcome::NotReady) settings.fillRate = 0.0;
  return std::make_shared<sdk::LocalAdNetwork>(settings);
}

// A base of its own, so that the network exists before the scenes are registered with it.
struct NetworkHolder {
  explicit NetworkHolder(AdOutcome outcome) : network(Network(outcome)) {}
  std::shared_ptr<sdk::LocalAdNetwork> network;
};

inline std::string NameOf(const ::testing::TestParamInfo<AdOutcome>& info) {
  switch (info.param) {
    case AdOutcome::Paid:
      return "Paid";
    case AdOutcome::ClosedEarly:
      return "ClosedEarly";
    case AdOutcome::NotReady:
      return "NotReady";
  }
  return "Unknown";
}

}  // namespace bp::test
