#include "tournament/RewardedOffer.h"

#include "core/SceneLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Log.h"
#include "platform/rx/Operators.h"
#include "progress/GameDataX.h"
#include "services/AdsController.h"

using Core::Ads::AdsController;
using Core::Ads::AdsEvent;
using Core::Ads::AdsState;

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
  open_ = std::make_shared<bool>(true);
  auto paid = std::make_shared<bool>(false);
  auto shared = std::make_shared<RewardedRequest>(std::move(request));
  const std::string& prefix = shared->logPrefix;
  bp::Log::Info("{} 1 ", prefix);
  const auto result = ads->ShowRewardedAdIfReady(shared->placement, shared->wait500ms)
                          .Catch([prefix](std::exception_ptr error) {
                            bp::Log::Error("{}{}", prefix, bp::rx::DescribeException(error));
                            return bp::rx::Empty<AdsEvent>();
                          });
  ads->Await(
      result,
      [shared, paid](const AdsEvent& event) {
        bp::Log::Info("{} 2 ", shared->logPrefix);
        if (event.State() != AdsState::ReceivedReward || *paid) {
          bp::Log::Info("{} 2.NOT OK ", shared->logPrefix);
          return;
        }
        bp::Log::Info("{} 2.OK ", shared->logPrefix);
        *paid = true;
        if (shared->onReward) shared->onReward();
      },
      [shared, paid, open = open_] {
        bp::Log::Info("{} 3 ", shared->logPrefix);
        *open = false;
        RestoreGame();
        if (shared->onEnd) shared->onEnd(*paid);
      });
  return true;
}
