#pragma once
// The autoplay bot and the weapons, as a player would use them: at the level end's weapon
// reward it buys a weapon it can afford, else takes it by an advertisement or skips, by a
// coin; between tournaments it sometimes opens the weapon shop and equips its newest
// weapon. Its coins come from the bot's own random stream, so that they never shift the
// draws of play.

#include "platform/engine/Object.h"

class WeaponCanvas;
class WeaponRewardPopupContoller;
class WeaponShowcase;

namespace autoplay {

class AutoplayWeapons {
 public:
  // Frames the bot looks at a screen before it answers.
  static constexpr int kReadingFrames = 40;

  // Answers the weapon reward or shops at the menu; true while busy with either, so that
  // the bot taps nothing else.
  bool Answer();

 private:
  bool AnswerWeaponReward();
  // Opens the shop, equips, looks at it a moment and closes it, a step every reading.
  bool VisitShop();
  static void EquipTheNewest(const WeaponCanvas& shop);
  // The card the bot goes for: the first unowned card of the shown layout, or null.
  static WeaponShowcase* CardToTake(const WeaponRewardPopupContoller& popup);
  bool HasRead() { return ++readingFrames > kReadingFrames; }

  // The popup the decisions below belong to (each round scene brings its own).
  bp::Ref<const WeaponRewardPopupContoller> popup;
  bool rewardDecided = false;
  // The menu (its shop) the shop decision belongs to.
  bp::Ref<const bp::Object> menu;
  bool shopDecided = false;
  bool shopping = false;
  bool equipped = false;
  int readingFrames = 0;
};

}  // namespace autoplay
