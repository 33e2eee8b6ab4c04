/*
 * Answers the two panels that can follow a tournament's money, the triple-money offer before the
 * multi-shot panel. Both count their frames in readingFrames, which Answer clears on a frame when
 * neither needs the bot. Handles to the panels already dealt with keep each from being answered
 * twice.
 */
#include "autoplay/AutoplayLevelEnd.h"

#include "autoplay/AutoplayOffers.h"
#include "gameui/MultiShootUnlockPanel.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/ui/Button.h"
#include "tournament/CurrencyMultiplier.h"

namespace autoplay {

namespace {

bool CanTap(const bp::Ref<bp::ui::Button>& button) {
  const auto* live = button.Get();
  return live && live->Owner().ActiveInHierarchy() && live->IsInteractable();
}

}  // namespace

bool AutoplayLevelEnd::Answer() {
  const bool busy = AnswerTripleMoney() || AnswerMultiShotDone();
  if (!busy) readingFrames = 0;
  return busy;
}

bool AutoplayLevelEnd::AnswerTripleMoney() {
  auto* offer = bp::FindFirst<CurrencyMultiplier>();
  if (!offer) return false;
  // An offer already open keeps the bot busy without counting frames or pressing again.
  if (offer->IsOfferOpen()) return true;
  if (offer->IsTaken() || decided == offer || !CanTap(offer->button)) return false;
  if (++readingFrames <= kReadingFrames) return true;
  // Set before the coin, so that a declined offer is not put to the coin again on the next frame.
  decided = offer;
  if (ChoiceCoin()) Press(&offer->button->Owner());
  return true;
}

bool AutoplayLevelEnd::AnswerMultiShotDone() {
  const auto* panel = bp::FindFirst<MultiShootUnlockPanel>();
  const bp::GameObject* done = panel ? panel->doneButton.Get() : nullptr;
  // Once pressed, the panel only fades out: its button stays active under the next popup.
  if (!done || !done->ActiveInHierarchy() || pressedDone == panel) return false;
  if (++readingFrames <= kReadingFrames) return true;
  pressedDone = panel;
  Press(done);
  return true;
}

}  // namespace autoplay
