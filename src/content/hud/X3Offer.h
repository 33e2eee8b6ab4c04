#pragma once
// The triple-money offer as a card of the level-end weapon reward: a coin marked x3, the
// level's bonus, and a breathing button that pays it three times for an advertisement.
// The weapon reward panel places it where its first card would stand, when one weapon is
// left to win.

#include "content/screens/ScreenBuilder.h"
#include "core/UIGroup.h"

class CurrencyMultiplier;
class UIManager;

namespace content::hud {

inline constexpr bp::Vec2 kX3OfferSize{440.0f, 620.0f};

// The card centred at `centre` of `parent`; its button takes taps while `group` shows.
CurrencyMultiplier& BuildX3Offer(screens::ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre,
                                 UIManager& ui, UIGroup group);

}  // namespace content::hud
