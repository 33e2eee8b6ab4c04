#pragma once
// The back key (Escape, or a phone's back button) on every screen: it closes the settings,
// resumes a paused round, leaves the party house for the menu, and pauses a round in play. Screens
// that handle the key themselves (the weapon shop, the outfits) are left to it. One press does one
// thing, the topmost first.

#include "platform/engine/Component.h"

class SettingsPanel;

namespace content::scenes {

class MainMenuCanvas;
class PausePanel;

class BackNavigation final : public bp::Component {
 public:
  void OnFrame() override;
  // What one press does; false when there was nothing to go back from.
  bool GoBack();

  bp::Ref<SettingsPanel> settings;
  bp::Ref<PausePanel> pause;
  bp::Ref<MainMenuCanvas> menu;
};

}  // namespace content::scenes
