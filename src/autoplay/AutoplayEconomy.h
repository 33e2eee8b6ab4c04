#pragma once
// The autoplay bot's economy outside the rounds, each choice by a coin of the bot's own
// stream of choices: drawing from play's would shift play (or, from the cosmetic one, make
// a change of looks change the game). At the level-end outfit popup it claims an unlocked
// outfit for an advertisement or skips. At the menu between tournaments it sometimes opens
// the outfit screen (claiming the unclaimed outfits it shows by a coin, then closing) and
// sometimes the party house, where it buys the cheapest upgrade it can afford, keeping the
// price of its next weapon, until none is left, then leaves.

#include <optional>

#include "platform/engine/Object.h"

class ClothRewardController;
class OutfitCanvas;
class PartyHouseCanvas;
namespace content::scenes {
class HomeScreen;
}

namespace autoplay {

class AutoplayEconomy {
 public:
  // Frames the bot looks at a screen before it acts, as a player reads it.
  static constexpr int kReadingFrames = 45;

  // True while the bot is busy with a screen of the economy and must not press play.
  bool Answer();

 private:
  bool AnswerOutfitPopup();
  bool VisitMenuScreens();
  bool BrowseOutfits(OutfitCanvas& screen);
  bool ShopInPartyHouse(PartyHouseCanvas& house);
  // Opens `screen` once the menu has been looked at: whether the bot is busy while it is not
  // open yet, nothing once it is.
  template <typename Screen>
  std::optional<bool> Opening(Screen& screen);
  bool HasRead();

  bp::Ref<ClothRewardController> popup;
  bool claimDecided = false;
  // The menu these visits belong to; a handle, as the next menu may be built where this one
  // was.
  bp::Ref<content::scenes::HomeScreen> menu;
  bool visitOutfits = false;
  bool visitHouse = false;
  int menusSeen = 0;
  int outfitsSeen = 0;
  int readingFrames = 0;
};

}  // namespace autoplay
