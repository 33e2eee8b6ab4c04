#pragma once
// One rewarded offer, the way every offer of the game runs: the game goes quiet, the
// advertisement of the offer's placement is asked for, the reward comes only with a
// ReceivedReward event, and when the stream ends, in every outcome, the sound, the time
// scale and the fixed step come back. The stream ends with the reward, while the
// advertisement is still on screen, so the offer hears how it went only once the
// advertisement has closed: nothing it starts then plays behind it. An error while asking
// is logged under the offer's prefix and ends the offer unpaid. In debug mode with
// rewarded advertisements off the reward is given at once.
//
// An offer is open from Show until its end; a second Show meanwhile (two taps in one
// frame, a tap on another button of the same panel) is refused, so an offer pays once.
// The callbacks outlive the caller's scene: capture weak handles, not `this`.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Object.h"

namespace bp {
class Component;
}

struct RewardedRequest {
  std::string placement;
  bool wait500ms = true;
  // "[CONTINUEPANEL]" and the like: the log lines of this offer.
  std::string logPrefix;
  std::function<void()> onReward;
  // After the volume and time scale are restored and the advertisement has closed; `paid`
  // when a reward came.
  std::function<void(bool paid)> onEnd;
};

class RewardedOffer {
 public:
  // False, doing nothing, while this offer is still open.
  bool Show(RewardedRequest request);
  bool IsOpen() const { return open_ && *open_; }

  // Debug mode with rewarded advertisements switched off.
  static bool GrantsAtOnce();
  // Back to full sound, time scale 1 and the fixed step that goes with it.
  static void RestoreGame();

 private:
  struct CloseWatch;

  std::shared_ptr<bool> open_;
  std::shared_ptr<CloseWatch> closeWatch_;
};

// `action` for a request's callback, run only while `owner` lives: the advertisement may
// answer after the scene that asked for it is gone.
template <typename Action>
auto WhileAlive(const bp::Component& owner, Action action) {
  return [alive = bp::Ref<const bp::Component>(&owner), action = std::move(action)](auto... args) {
    if (alive.Get()) action(args...);
  };
}
