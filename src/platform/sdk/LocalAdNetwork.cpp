/*
 * Simulates an advertising network inside the game. A load or show settles its result at once with
 * a random draw and reports it later through the main thread dispatcher, so the caller does not
 * hear back inside its own call. A filled load adds to a stock kept per format and unit; Show
 * takes one from that stock and fills showing_, which blocks further shows until Close empties it.
 * Loads and banners started before initialisation has finished are reported as not filled.
 */
#include "platform/sdk/LocalAdNetwork.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/sdk/MainThreadDispatcher.h"

namespace bp::sdk {

namespace {

constexpr int kNoFill = 204;
constexpr int kDisplayFailed = -23;
constexpr int kNotReady = -24;
constexpr const char* kRewardLabel = "coins";

// An empty std::function throws when called, so a notification that nobody set is skipped here.
template <typename... Args, typename F>
void Notify(const F& notification, const Args&... args) {
  if (notification) notification(args...);
}

}  // namespace

// The network's own key, beside the game's.
constexpr const char* kConsentKey = "adnetwork_has_user_consent";

LocalAdNetwork::LocalAdNetwork(AdsSettings settings, SettingsStore* own)
    : settings_(std::move(settings)), own_(own) {}

// With a store its saved value decides, and a missing entry reads as 0, so no consent; consent_
// counts only without a store.
bool LocalAdNetwork::HasUserConsent() const {
  return own_ ? own_->GetInt(kConsentKey, 0) == 1 : consent_;
}

void LocalAdNetwork::SetHasUserConsent(bool consent) {
  consent_ = consent;
  if (own_) own_->SetInt(kConsentKey, consent ? 1 : 0);
}

// The callback holds a raw pointer to this network, so it first checks the weak pointer: alive_ is
// destroyed with the network, and an expired pointer means there is nothing left to notify.
void LocalAdNetwork::Later(double seconds, std::function<void(LocalAdNetwork&)> notify) {
  MainThreadDispatcher::Get().PostAfter(
      seconds, [this, alive = std::weak_ptr<bool>(alive_), notify = std::move(notify)] {
        if (!alive.expired()) notify(*this);
      });
}

// From the ads stream, so that the network's fill and failures never change seeded play. The
// draw's range is closed: a chance of 1 always comes, one of 0 never.
bool LocalAdNetwork::Draw(double chance) {
  // Without the first test a draw of exactly 0 would let a chance of 0 succeed. It also means that
  // such a chance takes no number from the stream.
  return chance > 0.0 && Random::Ads().Value() <= chance;
}

// When the keys differ, the callback is not stored and initialized_ stays false, so later loads
// end as not filled.
void LocalAdNetwork::Initialize(std::function<void(const SdkConfiguration&)> initialized) {
  if (!settings_.sdkKey.empty() && key_ != settings_.sdkKey) {
    Log::Error("Ad network: the SDK key does not match the ads config; advertisements stay off");
    return;
  }
  onInitialized_ = std::move(initialized);
  if (settings_.variablesSource.empty()) {
    Later(settings_.loadLatencySeconds, [](LocalAdNetwork& self) { self.FinishInitialize(); });
    return;
  }
  // The setting is in seconds and the timeout in whole milliseconds: 2.5 becomes 2500, and a
  // fraction of a millisecond is cut off.
  const auto timeout =
      std::chrono::milliseconds(static_cast<long>(settings_.variablesTimeoutSeconds * 1000.0));
  variablesFetch_ = std::make_unique<DocumentFetch>(
      settings_.variablesSource, timeout, [this](FetchResult result) {
        if (result.document) {
          variables_ = JsonServerVariables::Parse(*result.document, settings_.variablesSource);
        } else {
          Log::Warning("Server variables from {}: {}; the service has no values this run",
                       settings_.variablesSource, result.failure);
        }
        // Reached after a failed fetch too: initialisation completes without values and callers
        // get their own defaults.
        FinishInitialize();
      });
}

void LocalAdNetwork::FinishInitialize() {
  initialized_ = true;
  if (verbose_) Log::Info("Ad network initialised");
  if (onInitialized_) onInitialized_(SdkConfiguration{settings_.consentDialogApplies});
}

void LocalAdNetwork::SetNotifications(AdFormat format, AdNotifications notifications) {
  notifications_[format] = std::move(notifications);
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unit) {
  // Settled when the load is asked for, not when it is reported: a load made before initialisation
  // fails even if that finishes during the latency.
  const bool filled = initialized_ && Draw(settings_.fillRate);
  Later(settings_.loadLatencySeconds, [format, unit, filled](LocalAdNetwork& self) {
    const AdNotifications& notify = self.notifications_[format];
    if (!filled) {
      Notify(notify.loadFailed, unit, kNoFill);
      return;
    }
    // Counted before the notification, so a handler that asks IsReady or calls Show at once finds
    // the advertisement. Two filled loads of one unit allow two shows.
    ++self.ready_[{format, unit}];
    Notify(notify.loaded, unit);
  });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& unit) const {
  const auto found = ready_.find({format, unit});
  return found != ready_.end() && found->second > 0 && !showing_;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& unit, const std::string& placement) {
  if (!IsReady(format, unit)) {
    Later(0.0, [format, unit](LocalAdNetwork& self) {
      Notify(self.notifications_[format].displayFailed, unit, kNotReady);
    });
    return;
  }
  // Taken before the display draw, so a show that fails to display uses up its advertisement as
  // well.
  --ready_[{format, unit}];
  if (Draw(settings_.displayFailRate)) {
    Later(0.0, [format, unit](LocalAdNetwork& self) {
      Notify(self.notifications_[format].displayFailed, unit, kDisplayFailed);
    });
    return;
  }
  const double now = Time::RealNow();
  const bool rewarded = format == AdFormat::Rewarded;
  // Shown at 100 with both settings at 5, an interstitial may be closed from 105, a rewarded one
  // from 100, though its reward comes at about 105.
  showing_ = ShowingAd{format,
                       unit,
                       placement,
                       now,
                       rewarded ? now : now + settings_.interstitialCloseSeconds,
                       now + settings_.rewardedSeconds,
                       false};
  // Numbers the show for its reward timer. If show 3 is closed early and show 4 is up when the
  // timer of 3 fires, 3 differs from 4 and PayReward pays nothing.
  const std::uint64_t show = ++showCount_;
  Later(0.0, [format, unit](LocalAdNetwork& self) {
    Notify(self.notifications_[format].displayed, unit);
  });
  if (rewarded) {
    Later(settings_.rewardedSeconds, [show](LocalAdNetwork& self) { self.PayReward(show); });
  }
}

void LocalAdNetwork::PayReward(std::uint64_t show) {
  // Closed early, or another advertisement since: nothing is paid.
  if (!showing_ || show != showCount_) return;
  showing_->rewardPaid = true;
  Notify(notifications_[AdFormat::Rewarded].rewarded, showing_->unit, std::string(kRewardLabel), 1);
}

bool LocalAdNetwork::CanClose() const {
  return showing_ && Time::RealNow() >= showing_->closableAt;
}

bool LocalAdNetwork::Close() {
  if (!CanClose()) return false;
  // Copied out first, because reset destroys the advertisement that holds them.
  const AdFormat format = showing_->format;
  const std::string unit = showing_->unit;
  showing_.reset();
  Later(0.0,
        [format, unit](LocalAdNetwork& self) { Notify(self.notifications_[format].hidden, unit); });
  return true;
}

void LocalAdNetwork::Click() {
  if (!showing_) return;
  // Format and unit are copied now, so the click is still reported if the advertisement closes
  // before the callback runs.
  Later(0.0, [format = showing_->format, unit = showing_->unit](LocalAdNetwork& self) {
    Notify(self.notifications_[format].clicked, unit);
  });
}

void LocalAdNetwork::CreateBanner(const std::string& unit) {
  const bool filled = initialized_ && Draw(settings_.fillRate);
  Later(settings_.loadLatencySeconds, [unit, filled](LocalAdNetwork& self) {
    self.bannerLoaded_ = filled;
    const AdNotifications& notify = self.notifications_[AdFormat::Banner];
    if (filled) {
      Notify(notify.loaded, unit);
    } else {
      Notify(notify.loadFailed, unit, kNoFill);
    }
  });
}

void LocalAdNetwork::ShowBanner(const std::string& /*unit*/) {
  // Reads the load state at this moment: a call before the banner has loaded leaves it hidden, and
  // the load does not show it afterwards.
  bannerVisible_ = bannerLoaded_;
}

void LocalAdNetwork::HideBanner(const std::string& /*unit*/) {
  bannerVisible_ = false;
}

}  // namespace bp::sdk
