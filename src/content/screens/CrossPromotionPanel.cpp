// The local cross-promotion: a tilted card for our other games, where the plugin was told.

#include "content/screens/ScreenBuilder.h"
#include "content/screens/ServiceScreens.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::screens {

namespace {

constexpr int kPromotionSortOrder = 100;
const bp::ui::Color kPromoCard = bp::ui::Rgba8(0x2E, 0xC4, 0xB6);

// Follows the plugin: shown, placed and tilted as it was told.
class CrossPromotionView final : public bp::Component {
 public:
  // Polls the plugin every frame, so a new rectangle or a hide takes effect at the next one. The
  // view sits on the canvas and switches off only the card, so it can bring the card back later.
  void OnFrame() override {
    auto* card = this->card.Get();
    if (!card || !plugin) return;
    card->SetActive(plugin->IsShown());
    if (!plugin->IsShown()) return;
    const bp::sdk::PromotionRect& r = plugin->Rect();
    auto* rect = card->GetComponent<bp::ui::RectTransform>();
    // The rectangle is in percent of the reference size. With x 10, y 25, width 30 and height 20,
    // the left edge lands at 0.10 of kWidth and the top at 0.75 of kHeight, so the centre is at
    // 0.25 and 0.65.
    const bp::Vec2 size{kWidth * r.width / 100.0f, kHeight * r.height / 100.0f};
    // Percentages from the top-left; the canvas measures from the bottom-left.
    rect->SetAnchors(bp::Vec2(0.0f), bp::Vec2(0.0f));
    // With the pivot in the middle, the position set below is the card's centre, hence the half
    // sizes, and the tilt turns it in place.
    rect->SetPivot(bp::Vec2(0.5f));
    rect->SetSize(size);
    rect->SetAnchoredPosition(
        {kWidth * r.x / 100.0f + size.x / 2.0f, kHeight * (1.0f - r.y / 100.0f) - size.y / 2.0f});
    rect->SetRotation(r.rotation);
  }

  std::shared_ptr<bp::sdk::LocalCrossPromotion> plugin;
  bp::Ref<bp::GameObject> card;
};

}  // namespace

void BuildCrossPromotionPanel(bp::Scene& scene,
                              std::shared_ptr<bp::sdk::LocalCrossPromotion> plugin) {
  ScreenBuilder b(scene);
  bp::GameObject& canvas = scene.CreateObject("CrossPromotionCanvas");
  canvas.AddComponent<bp::ui::Canvas>().SetSortOrder(kPromotionSortOrder);
  auto& view = canvas.AddComponent<CrossPromotionView>();
  view.plugin = std::move(plugin);
  auto& card = b.Card(canvas, {200.0f, 2000.0f}, {340.0f, 730.0f}, kPromoCard, "CrossPromotion");
  // Replaces the builder's default radius, which would be 170 here, half the shorter side.
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 40.0f);
  b.Label(card.Owner(), {170.0f, 470.0f}, {320.0f, 200.0f}, "<b>MORE\nPARTY\nGAMES</b>", 54.0f,
          bp::ui::kWhite);
  b.Label(card.Owner(), {170.0f, 160.0f}, {300.0f, 120.0f}, "from our studio", 34.0f,
          bp::ui::kWhite);
  view.card = &card.Owner();
  // Hidden until a frame finds the plugin showing; with a null plugin OnFrame returns early and
  // leaves it so.
  card.Owner().SetActive(false);
}

}  // namespace content::screens
