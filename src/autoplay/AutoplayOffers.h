#pragma once
#include "platform/engine/Object.h"

// The autoplay bot's answers to the rewarded offers, each by a seeded coin, so that long
// runs walk every offer path: take or give up the continue and the level skip, take the
// infinite ammunition or let its countdown run out, and take each pre-round boost or not.
// What the advertisement then does (watched to its reward or closed early) is the bot's
// advertisement coin.

class TournamentController;
namespace bp {
class GameObject;
}  // namespace bp

namespace autoplay {

// Presses the button on `object` as a tap would; false when it cannot be pressed now.
bool Press(const bp::GameObject* object);
// Heads or tails from the bot's own stream of choices, apart from play's.
bool ChoiceCoin();

class AutoplayOffers {
 public:
  // Frames the bot looks at an offer before it answers, as a player reads it.
  static constexpr int kReadingFrames = 45;

  // Answers what the screen offers now; true while the bot is busy with an offer and must
  // not tap elsewhere (the bottle waits for the pre-round answers).
  bool Answer();

  // Offers answered, and those of them taken, since the bot began.
  int shown = 0;
  int taken = 0;

 private:
  void Count(bool take);
  bool AnswerDeathOffer();
  bool AnswerNoAmmo();
  bool AnswerPreRound();
  // True once the offer on screen has been looked at long enough.
  bool HasRead();

  // The round scene the decisions below belong to. A handle, not an address: the next
  // round's controller may be built where the last one was.
  bp::Ref<const TournamentController> scene;
  bool deathOfferDecided = false;
  bool takeDeathOffer = false;
  bool noAmmoDecided = false;
  // Pre-round buttons answered so far, in screen order.
  int preRoundAnswered = 0;
  // Frames the current offer has been on screen.
  int readingFrames = 0;
};

}  // namespace autoplay
