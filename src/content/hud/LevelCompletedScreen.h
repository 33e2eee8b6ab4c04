#pragma once
// The backdrop of a won tournament's popups: the scene dimmed and "LEVEL COMPLETE!" over
// it. Built under the group screens, so that the popups' buttons stay on top; the popup
// queue fades it in.

namespace bp {
class GameObject;
}  // namespace bp
class UIManager;

namespace content::screens {
class ScreenBuilder;
}  // namespace content::screens

namespace content::hud {

void BuildLevelCompletedScreen(screens::ScreenBuilder& b, bp::GameObject& canvas, UIManager& ui);

}  // namespace content::hud
