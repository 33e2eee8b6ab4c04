/*
 * Runs a rewarded offer from muting the game to one onEnd call. Show settles at once in debug mode
 * or without an ads controller; otherwise it waits for two signals, the end of the ads stream and
 * the broker's close event. A paid offer ends when both have come, an unpaid one when the stream
 * ends. The callbacks share their state through shared pointers, so it can outlive this object.
 */
#include "tournament/RewardedOffer.h"

#include <utility>

#include "core/EventBroker.h"
#include "core/SceneLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Log.h"
#include "platform/rx/Operators.h"
#include "progress/GameDataX.h"
#include "services/AdsController.h"

using Core::Ads::AdsController;
using Core::Ads::AdsEvent;
using Core::Ads::AdsState;
using Core::Ads::AdsType;

// Whether the rewarded advertisement has left the screen, and the offer's end waiting for it.
struct RewardedOffer::CloseWatch {
  bool closed = false;
  // Filled only when a paid stream ends before the advertisement closes.
  std::function<void()> pending;
  bp::rx::Subscription subscription;
};

namespace {

bool Closes(const AdsEvent& event) {
  return event.Type() == AdsType::Rewarded &&
         (event.State() == AdsState::Dismissed || event.State() == AdsState::DisplayFails);
}

}  // namespace

bool RewardedOffer::GrantsAtOnce() {
  return GameDataX::Get(SettingsKeys::DebugMode) &&
         GameDataX::Get(SettingsKeys::IsRewardedAdsDisabled);
}

void RewardedOffer::RestoreGame() {
  bp::AudioListener::SetVolume(1.0f);
  Core::SceneManagement::ResetTimeScale();
}

bool RewardedOffer::Show(RewardedRequest request) {
  if (IsOpen()) return false;
  bp::AudioListener::SetVolume(0.0f);
  // This path and the next leave the offer closed, so their callbacks may call Show again.
  if (GrantsAtOnce()) {
    RestoreGame();
    if (request.onReward) request.onReward();
    if (request.onEnd) request.onEnd(true);
    return true;
  }
  auto* ads = AdsController::Instance();
  if (!ads) {
    bp::Log::Error("{} no ads controller is loaded", request.logPrefix);
    RestoreGame();
    if (request.onEnd) request.onEnd(false);
    return true;
  }
  // Made anew for each offer, so callbacks left from an earlier one cannot close this one.
  open_ = std::make_shared<bool>(true);
  closeWatch_ = std::make_shared<CloseWatch>();
  closeWatch_->subscription = Core::Events::EventBroker::Subscribe<AdsEvent>(
      [weak = std::weak_ptr(closeWatch_)](const AdsEvent& event) {
        auto watch = weak.lock();
        if (!watch || !Closes(event)) return;
        watch->closed = true;
        // Taken out before it runs, so a second close event finds nothing to call.
        if (auto end = std::exchange(watch->pending, nullptr)) end();
      });
  auto paid = std::make_shared<bool>(false);
  auto shared = std::make_shared<RewardedRequest>(std::move(request));
  const std::string& prefix = shared->logPrefix;
  bp::Log::Info("{} 1 ", prefix);
  const auto result = ads->ShowRewardedAdIfReady(shared->placement, shared->wait500ms)
                          .Catch([prefix](std::exception_ptr error) {
                            // The error becomes an empty stream, so the completion handler below
                            // still restores the game and ends the offer unpaid.
                            bp::Log::Error("{}{}", prefix, bp::rx::DescribeException(error));
                            return bp::rx::Empty<AdsEvent>();
                          });
  ads->Await(
      result,
      [shared, paid](const AdsEvent& event) {
        bp::Log::Info("{} 2 ", shared->logPrefix);
        // Only the first reward pays; repeats are logged and dropped.
        if (event.State() != AdsState::ReceivedReward || *paid) {
          bp::Log::Info("{} 2.NOT OK ", shared->logPrefix);
          return;
        }
        bp::Log::Info("{} 2.OK ", shared->logPrefix);
        *paid = true;
        if (shared->onReward) shared->onReward();
      },
      [shared, paid, open = open_, watch = closeWatch_] {
        bp::Log::Info("{} 3 ", shared->logPrefix);
        RestoreGame();
        // The flag drops before onEnd runs, which lets onEnd open the next offer.
        auto end = [shared, paid, open] {
          *open = false;
          if (shared->onEnd) shared->onEnd(*paid);
        };
        // Nothing shown, or closed early: the advertisement is already gone.
        if (!*paid || watch->closed) {
          end();
        } else {
          watch->pending = std::move(end);
        }
      });
  return true;
}
