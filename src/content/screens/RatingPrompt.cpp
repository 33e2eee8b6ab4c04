// The rating prompt: a yes/no card, or a card with a row of five stars to drag across.

#include "content/screens/ScreenBuilder.h"
#include "content/screens/ServiceScreens.h"
#include "gameui/RateUsPopup.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::screens {

namespace {

constexpr int kPromptSortOrder = 800;
constexpr int kStars = 5;
constexpr float kStarSize = 150.0f;
const bp::ui::Color kDim = bp::ui::Rgba8(0x14, 0x16, 0x2B, 0xB0);
const bp::ui::Color kPaper = bp::ui::Rgba8(0xFF, 0xF8, 0xEF);
const bp::ui::Color kMist = bp::ui::Rgba8(0xE4, 0xDD, 0xD3);
const bp::ui::Color kGold = bp::ui::Rgba8(0xFF, 0xC1, 0x3B);
constexpr const char* kStar = "\u2605";

// Children are placed in the card's own frame, so x = 480 is the middle of its 960 width, for this
// label and for what the callers add to the returned object.
bp::GameObject& PromptCard(ScreenBuilder& b, bp::GameObject& root, const std::string& name,
                           const std::string& question) {
  auto& card = b.Card(root, {kMiddle, 1218.0f}, {960.0f, 760.0f}, kPaper, name);
  // Card() rounds by half the shorter side, here 380, which would turn the card into a pill; this
  // brings the corners down to 56.
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 56.0f);
  b.Label(card.Owner(), {480.0f, 600.0f}, {880.0f, 130.0f}, question, 68.0f);
  return card.Owner();
}

// The listeners hold the prompt by reference. It is a component of `root`, which the card hangs
// under, so the buttons sit below the object that carries it.
void YesNo(ScreenBuilder& b, bp::GameObject& root, RateUsPopup& prompt) {
  bp::GameObject& card = PromptCard(b, root, "YesNo", "<b>Enjoying Bottle Party?</b>");
  b.Label(card, {480.0f, 470.0f}, {880.0f, 90.0f}, "Tell us, it helps a lot!", 50.0f);
  b.Button(card, {480.0f, 280.0f}, {700.0f, 160.0f}, kCoral, "<b>YES, I LOVE IT</b>", 60.0f,
           bp::ui::kWhite)
      .button.onClick.AddListener([&prompt] { prompt.OnClickYes(); });
  b.Button(card, {480.0f, 110.0f}, {700.0f, 120.0f}, kMist, "Not really", 50.0f, kInk)
      .button.onClick.AddListener([&prompt] { prompt.OnClickNo(); });
  prompt.yesNo = &card;
}

void Stars(ScreenBuilder& b, bp::GameObject& root, RateUsPopup& prompt) {
  bp::GameObject& card = PromptCard(b, root, "Stars", "<b>How much fun is it?</b>");
  b.Label(card, {480.0f, 470.0f}, {880.0f, 90.0f}, "Slide across the stars and let go", 50.0f);
  bp::GameObject& row = b.Element(card, {480.0f, 240.0f}, {kStars * kStarSize, kStarSize}, "Row");
  // The star labels refuse raycasts, so the row needs a graphic of its own to be hit; at alpha 0
  // it stays unseen.
  row.AddComponent<bp::ui::Image>().SetColor(bp::ui::Color(0.0f));  // takes the press
  auto& enabler = row.AddComponent<StarEnabler>();
  enabler.popup = &prompt;
  for (int i = 0; i < kStars; ++i) {
    // Stars stand edge to edge across the 750-wide row: star 0 is centred at x = 75, star 4 at
    // 675.
    const bp::Vec2 centre{(static_cast<float>(i) + 0.5f) * kStarSize, kStarSize / 2.0f};
    b.Label(row, centre, {kStarSize, kStarSize}, kStar, 140.0f, kMist);
    // The gold star is created after the mist one in the same spot, so it covers it. Just the gold
    // copies go to the enabler, in order from left to right.
    auto& lit = b.Label(row, centre, {kStarSize, kStarSize}, kStar, 140.0f, kGold);
    enabler.starImages.push_back(&lit);
  }
  prompt.stars = &card;
}

}  // namespace

RateUsPopup& BuildRatingPrompt(bp::Scene& scene, std::shared_ptr<bp::sdk::Device> device) {
  ScreenBuilder b(scene);
  bp::GameObject& canvas = scene.CreateObject("RatingCanvas");
  canvas.AddComponent<bp::ui::Canvas>().SetSortOrder(kPromptSortOrder);
  bp::GameObject& root = b.Stretched(canvas, "RatingPrompt");
  auto& prompt = root.AddComponent<RateUsPopup>();
  prompt.device = std::move(device);
  prompt.storeAddress = kStoreAddress;
  // The background comes before the cards, so that they are drawn over it.
  bp::GameObject& dim = b.Stretched(root, "Background");
  dim.AddComponent<bp::ui::Image>().SetColor(kDim);
  prompt.bg = &dim;
  YesNo(b, root, prompt);
  Stars(b, root, prompt);
  // Switched off last, once both cards are built and the prompt's fields are set. The canvas
  // itself stays active, so activating the root is what brings the prompt up.
  root.SetActive(false);
  return prompt;
}

}  // namespace content::screens
