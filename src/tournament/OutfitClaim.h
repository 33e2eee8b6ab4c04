#pragma once
// Taking an unlocked outfit for a rewarded advertisement, from the level-end popup or the
// outfit screen: the click is reported, the advertisement of "GetOutfit" asked for, and on
// its reward the outfit is claimed and worn before `onClaimed` runs.

#include <functional>

#include "tournament/RewardedOffer.h"

class Outfit;

// False while `offer` is still open (a second tap): nothing happens.
bool ClaimOutfitWithRV(RewardedOffer& offer, const Outfit& outfit, bool inMenu,
                       std::function<void()> onClaimed);
// Claims and wears it.
void ClaimOutfit(const Outfit& outfit);
