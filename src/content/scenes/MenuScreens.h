#pragma once
// Builds the menu's parts around the home screen (MainMenuCanvas), the settings screen,
// the pause panel and the back key's navigation, over the round scene's canvas.

namespace bp {
class GameObject;
}  // namespace bp
namespace content::screens {
class ScreenBuilder;
}  // namespace content::screens
class UIManager;

namespace content::scenes {

class HomeScreen;

void BuildMenuScreens(screens::ScreenBuilder& b, bp::GameObject& canvas, UIManager& ui,
                      HomeScreen& home);

}  // namespace content::scenes
