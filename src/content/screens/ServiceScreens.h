#pragma once
// The screens of the outside services: the consent panel with its reminder banner, the
// rating prompt in both styles and the cross-promotion panel. Each builds its own canvas.

#include <memory>
#include <string>

#include "platform/sdk/Attribution.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/sdk/Device.h"

namespace bp {
class Scene;
}  // namespace bp

class GDPRController;
class RateUsPopup;

namespace content::screens {

// Addresses the screens open; not secrets, and the same for every build.
inline constexpr const char* kPrivacyPolicyAddress = "https://bottleparty.example/privacy";
// Where the cross-promotion card leads: the studio's other games.
inline constexpr const char* kOurGamesAddress = "https://bottleparty.example/more-games";
inline constexpr const char* kStoreAddress = "https://bottleparty.example/store";

GDPRController& BuildConsentPanel(bp::Scene& scene,
                                  std::shared_ptr<bp::sdk::AttributionService> attribution,
                                  std::shared_ptr<bp::sdk::Device> device);

// Hidden until the menu enables it.
RateUsPopup& BuildRatingPrompt(bp::Scene& scene, std::shared_ptr<bp::sdk::Device> device);

// Draws the local cross-promotion where the plugin was told to show it; a tap opens our
// other games through `device`.
void BuildCrossPromotionPanel(bp::Scene& scene,
                              std::shared_ptr<bp::sdk::LocalCrossPromotion> plugin,
                              std::shared_ptr<bp::sdk::Device> device);

}  // namespace content::screens
