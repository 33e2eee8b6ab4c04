// The local cross-promotion: a tilted card for our other games, where the plugin was told;
// a tap on it opens their page.

#include <algorithm>

#include "content/screens/ScreenBuilder.h"
#include "content/screens/ServiceScreens.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::screens {

namespace {

constexpr int kPromotionSortOrder = 100;
const bp::ui::Color kPromoCard = bp::ui::Rgba8(0x2E, 0xC4, 0xB6);

// A medium rectangle keeps its 300 x 250 shape, in the top-left of the space it is given.
constexpr float kMediumRectangleAspect = 250.0f / 300.0f;

// Follows the plugin: shown, placed and tilted as it was told; a tap opens our games.
class CrossPromotionView final : public bp::Component {
 public:
  void OnFrame() override {
    auto* card = this->card.Get();
    if (!card || !plugin) return;
    card->SetActive(plugin->IsShown());
    if (!plugin->IsShown()) return;
    const bp::sdk::PromotionRect& r = plugin->Rect();
    auto* rect = card->GetComponent<bp::ui::RectTransform>();
    const float width = kWidth * r.width / 100.0f;
    const bp::Vec2 size{width,
                        std::min(kHeight * r.height / 100.0f, width * kMediumRectangleAspect)};
    // Percentages from the top-left; the canvas measures from the bottom-left.
    rect->SetAnchors(bp::Vec2(0.0f), bp::Vec2(0.0f));
    rect->SetPivot(bp::Vec2(0.5f));
    rect->SetSize(size);
    rect->SetAnchoredPosition(
        {kWidth * r.x / 100.0f + size.x / 2.0f, kHeight * (1.0f - r.y / 100.0f) - size.y / 2.0f});
    rect->SetRotation(r.rotation);
  }

  void Open() const {
    bp::Log::Info("[CrossPromoController] Clicked");
    if (device) device->OpenUrl(kOurGamesAddress);
  }

  std::shared_ptr<bp::sdk::LocalCrossPromotion> plugin;
  std::shared_ptr<bp::sdk::Device> device;
  bp::Ref<bp::GameObject> card;
};

}  // namespace

void BuildCrossPromotionPanel(bp::Scene& scene,
                              std::shared_ptr<bp::sdk::LocalCrossPromotion> plugin,
                              std::shared_ptr<bp::sdk::Device> device) {
  ScreenBuilder b(scene);
  bp::GameObject& canvas = scene.CreateObject("CrossPromotionCanvas");
  canvas.AddComponent<bp::ui::Canvas>().SetSortOrder(kPromotionSortOrder);
  auto& view = canvas.AddComponent<CrossPromotionView>();
  view.plugin = std::move(plugin);
  view.device = std::move(device);
  const bp::Vec2 size{324.0f, 270.0f};
  auto& card = b.Card(canvas, {200.0f, 2000.0f}, size, kPromoCard, "CrossPromotion");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 36.0f);
  b.Label(card.Owner(), {size.x / 2.0f, 165.0f}, {310.0f, 130.0f}, "<b>MORE PARTY\nGAMES</b>",
          40.0f, bp::ui::kWhite);
  b.Label(card.Owner(), {size.x / 2.0f, 58.0f}, {300.0f, 56.0f}, "from our studio", 28.0f,
          bp::ui::kWhite);
  auto& button = card.Owner().AddComponent<bp::ui::Button>();
  button.SetTransition(bp::ui::Selectable::Transition::Scale);
  button.onClick.AddListener([&view] { view.Open(); });
  view.card = &card.Owner();
  card.Owner().SetActive(false);
}

}  // namespace content::screens
