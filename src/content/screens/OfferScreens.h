#pragma once
// The screens of the rewarded offers, each filling its UI group's screen: the continue
// and skip-level panels after the main player's death, the no-ammunition popup, and the
// three pre-round offers at the bottle. Their buttons reach the round's tournament
// controller when tapped.

namespace bp {
class GameObject;
}  // namespace bp
class UIManager;
namespace bp::ui {
class Button;
}  // namespace bp::ui

namespace content::screens {

class ScreenBuilder;

// The name of each panel's accept button, for those who look for it (the autoplay bot).
inline constexpr const char* kAcceptButtonName = "Accept";

// Shrinks while held; clicks and taps the hand when it takes the tap.
void PressesVisibly(bp::ui::Button& button);

void BuildContinuePanel(ScreenBuilder& b, bp::GameObject& screen, UIManager& ui);
void BuildSkipLevelPanel(ScreenBuilder& b, bp::GameObject& screen, UIManager& ui);
void BuildNoAmmoPopup(ScreenBuilder& b, bp::GameObject& screen);
void BuildBottleOffers(ScreenBuilder& b, bp::GameObject& screen);

}  // namespace content::screens
