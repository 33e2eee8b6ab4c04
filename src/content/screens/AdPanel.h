#pragma once
// The local ad network's advertisements on screen: a full-screen panel, clearly marked as a
// test advertisement, over everything else while one is showing, with its countdown and a
// close button; and the banner strip at the bottom while the banner is shown. Lives in
// Boot, so it stays over every reload of the round scene.

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/LocalAdNetwork.h"

namespace bp {
class Scene;
}  // namespace bp
namespace bp::ui {
class Button;
class Image;
class Text;
}  // namespace bp::ui

namespace content::screens {

class AdPanel final : public bp::Component {
 public:
  void OnStart() override;
  // In real time: a rewarded advertisement counts down while the game is frozen.
  void OnFrame() override;

  std::shared_ptr<bp::sdk::LocalAdNetwork> network;

  // Parts, set by BuildAdPanel.
  bp::Ref<bp::GameObject> panel;
  bp::Ref<bp::GameObject> banner;
  bp::Ref<bp::ui::Text> kindText;
  bp::Ref<bp::ui::Text> placementText;
  bp::Ref<bp::ui::Text> countdownText;
  bp::Ref<bp::ui::Text> closeText;
  bp::Ref<bp::ui::Button> closeButton;
  bp::Ref<bp::ui::Button> adButton;
  bp::Ref<bp::ui::Image> progress;

  // "Reward in 3 s", "Reward earned!", "Close in 2 s" or nothing, at real time `now`.
  static std::string CountdownText(const bp::sdk::ShowingAd& ad, double now);
  static std::string CloseText(const bp::sdk::ShowingAd& ad);
  // How far the countdown (to the reward, or to the close button) has run, 0..1.
  static double Progress(const bp::sdk::ShowingAd& ad, double now);
  // A tap that lands in the first half second was meant for the game the advertisement
  // just covered: it neither clicks nor closes.
  static constexpr double kTapGuardSeconds = 0.5;
  static bool TakesTaps(const bp::sdk::ShowingAd& ad, double now);

 private:
  bool TapCounts() const;
};

// The panel's own canvas in `scene`, drawn above every other canvas.
AdPanel& BuildAdPanel(bp::Scene& scene, std::shared_ptr<bp::sdk::LocalAdNetwork> network);

}  // namespace content::screens
