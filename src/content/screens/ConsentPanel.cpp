// The consent panel: an explanation with accept-all and choose, the detailed screen with
// the two switches, the reminder shown when a consent is off, and the reminder banner.

#include "content/screens/HomeLayout.h"
#include "content/screens/ScreenBuilder.h"
#include "content/screens/ServiceScreens.h"
#include "gameui/ConsentBanner.h"
#include "gameui/HyperlinkOpener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/CrossPromoController.h"
#include "services/GDPRController.h"

namespace content::screens {

namespace {

constexpr int kConsentSortOrder = 900;
const bp::ui::Color kDim = bp::ui::Rgba8(0x14, 0x16, 0x2B, 0xB0);
const bp::ui::Color kPaper = bp::ui::Rgba8(0xFF, 0xF8, 0xEF);
const bp::ui::Color kMist = bp::ui::Rgba8(0xE4, 0xDD, 0xD3);
const bp::ui::Color kTeal = bp::ui::Rgba8(0x2E, 0xC4, 0xB6);
// Dark like the home screen's other plates, so that it reads over any ground.
const bp::ui::Color kPlate = bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0xD0);
// Deep enough to read on the paper, blue enough to look tappable.
const bp::ui::Color kLink = bp::ui::Rgba8(0x3A, 0x4C, 0xC9);
// Every screen of the panel has the same card, so each covers the one below it.
constexpr float kCardHeight = 1300.0f;

struct Sheet {
  bp::GameObject& screen;  // full-screen and clear, it takes every tap
  bp::GameObject& card;
};

// The panel's one dim: the screens stack on it, so a second one must not darken further.
Sheet MakeSheet(ScreenBuilder& b, bp::GameObject& parent, const std::string& name, float height) {
  bp::GameObject& screen = b.Stretched(parent, name);
  screen.AddComponent<bp::ui::Image>().SetColor(bp::ui::Color(0.0f));
  auto& card = b.Card(screen, {kMiddle, 1218.0f}, {980.0f, height}, kPaper, "Card");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 56.0f);
  return {screen, card.Owner()};
}

bp::ui::Text& Paragraph(ScreenBuilder& b, bp::GameObject& card, float y, float height,
                        const std::string& text) {
  auto& label = b.Label(card, {490.0f, y}, {860.0f, height}, text, 48.0f);
  label.SetWrap(true);
  return label;
}

// A labelled check box; the check shows while the switch is on.
bp::ui::Toggle& Switch(ScreenBuilder& b, bp::GameObject& card, float y, const std::string& name) {
  auto& label = b.Label(card, {400.0f, y}, {640.0f, 110.0f}, name, 54.0f);
  label.SetAlignment(bp::ui::HorizontalAlign::Left, bp::ui::VerticalAlign::Middle);
  auto& box = b.Card(card, {840.0f, y}, {110.0f, 110.0f}, kMist, name);
  box.SetShape(bp::ui::UiShape::RoundedRectangle, 24.0f);
  auto& check = b.Card(box.Owner(), {55.0f, 55.0f}, {70.0f, 70.0f}, kTeal, "Check");
  check.SetShape(bp::ui::UiShape::RoundedRectangle, 16.0f);
  check.SetRaycastTarget(false);
  auto& toggle = box.Owner().AddComponent<bp::ui::Toggle>();
  toggle.SetGraphic(&check);
  return toggle;
}

// The policy as a short link of its own: its address, shortened inside a paragraph, would
// show cut in its middle.
void PolicyLink(ScreenBuilder& b, bp::GameObject& card, bp::Vec2 centre,
                const std::shared_ptr<bp::sdk::Device>& device) {
  const auto link = b.Button(card, centre, {640.0f, 110.0f}, bp::ui::Color(0.0f),
                             "<u>Read our privacy policy</u>", 50.0f, kLink);
  link.button.SetTransition(bp::ui::Selectable::Transition::Scale);
  auto& opener = link.button.Owner().AddComponent<OpenURL>();
  opener.device = device;
  // Empty until a browser cannot be opened; then the address, to type in elsewhere.
  opener.fallback = &b.Label(card, centre - bp::Vec2(0.0f, 115.0f), {820.0f, 110.0f}, "", 36.0f);
  link.button.onClick.AddListener([&opener] { opener.Open(kPrivacyPolicyAddress); });
}

void FirstScreen(ScreenBuilder& b, bp::GameObject& root, GDPRController& consent,
                 const std::shared_ptr<bp::sdk::Device>& device) {
  bp::GameObject& card = MakeSheet(b, root, "FirstScreen", kCardHeight).card;
  b.Label(card, {490.0f, 1150.0f}, {860.0f, 130.0f}, "<b>Your privacy</b>", 80.0f);
  Paragraph(b, card, 840.0f, 360.0f,
            "We show advertisements and measure how the game is played to keep it free. You "
            "choose what we may do with your data.");
  PolicyLink(b, card, {490.0f, 590.0f}, device);
  b.Button(card, {490.0f, 330.0f}, {760.0f, 170.0f}, kCoral, "<b>ACCEPT ALL</b>", 64.0f,
           bp::ui::kWhite)
      .button.onClick.AddListener([&consent] { consent.AcceptAll(); });
  b.Button(card, {490.0f, 130.0f}, {760.0f, 130.0f}, kMist, "Choose what to share", 50.0f, kInk)
      .button.onClick.AddListener([&consent] { consent.Show3rdScreen(); });
}

void ChoicesScreen(ScreenBuilder& b, bp::GameObject& root, GDPRController& consent,
                   const std::shared_ptr<bp::sdk::Device>& device) {
  const Sheet sheet = MakeSheet(b, root, "ChoicesScreen", kCardHeight);
  bp::GameObject& card = sheet.card;
  b.Label(card, {490.0f, 1150.0f}, {860.0f, 130.0f}, "<b>Your choices</b>", 80.0f);
  consent.ads = &Switch(b, card, 900.0f, "Personalised ads");
  consent.analytics = &Switch(b, card, 720.0f, "Analytics");
  Paragraph(b, card, 560.0f, 160.0f, "You can change these later from Privacy in the menu.");
  PolicyLink(b, card, {490.0f, 415.0f}, device);
  b.Button(card, {490.0f, 230.0f}, {760.0f, 170.0f}, kCoral, "<b>CONFIRM</b>", 64.0f,
           bp::ui::kWhite)
      .button.onClick.AddListener([&consent] { consent.OnAcceptClickedWithCheck(); });
  consent.thirdPanel = &sheet.screen;
  sheet.screen.SetActive(false);
}

void ReminderScreen(ScreenBuilder& b, bp::GameObject& root, GDPRController& consent) {
  const Sheet sheet = MakeSheet(b, root, "ReminderScreen", kCardHeight);
  bp::GameObject& card = sheet.card;
  b.Label(card, {490.0f, 1150.0f}, {860.0f, 130.0f}, "<b>Are you sure?</b>", 80.0f);
  Paragraph(b, card, 800.0f, 400.0f,
            "Without your consent, advertisements are less relevant and we learn less about "
            "what to improve.");
  b.Button(card, {490.0f, 330.0f}, {760.0f, 170.0f}, kCoral, "<b>KEEP MY CHOICES</b>", 60.0f,
           bp::ui::kWhite)
      .button.onClick.AddListener([&consent] { consent.OnAcceptClicked(); });
  b.Button(card, {490.0f, 130.0f}, {760.0f, 130.0f}, kMist, "Back", 50.0f, kInk)
      .button.onClick.AddListener([&consent] { consent.Show3rdScreen(); });
  consent.ifAnyClosedPanel = &sheet.screen;
  sheet.screen.SetActive(false);
}

// Shows its object only with the home screen: mid-round the reminder would lie over the
// HUD, and at the menu it has a place of its own.
class WithTheHomeScreen final : public bp::Component {
 public:
  void OnFrame() override {
    const auto* home = CrossPromoController::Instance();
    if (auto* shown = spot.Get()) shown->SetActive(home && home->onHomeScreen);
  }

  bp::Ref<bp::GameObject> spot;
};

// The banner's component stays on the canvas: hiding the banner must not stop it.
void ReminderBanner(ScreenBuilder& b, bp::GameObject& canvas,
                    const std::shared_ptr<bp::sdk::Device>& device) {
  bp::GameObject& spot = b.Stretched(canvas, "BannerSpot");
  canvas.AddComponent<WithTheHomeScreen>().spot = &spot;
  const auto pill = b.Button(spot, home::kConsentBannerCentre, home::kConsentBannerSize, kPlate,
                             "Privacy choices are off - tap to review", 40.0f, kPaper);
  auto& banner = canvas.AddComponent<ConsentBanner>();
  banner.banner = &pill.button.Owner();
  banner.device = device;
  pill.button.onClick.AddListener([&banner] { banner.OnClick(); });
  pill.button.Owner().SetActive(false);
}

}  // namespace

GDPRController& BuildConsentPanel(bp::Scene& scene,
                                  std::shared_ptr<bp::sdk::AttributionService> attribution,
                                  std::shared_ptr<bp::sdk::Device> device) {
  ScreenBuilder b(scene);
  bp::GameObject& canvas = scene.CreateObject("ConsentCanvas");
  canvas.AddComponent<bp::ui::Canvas>().SetSortOrder(kConsentSortOrder);
  ReminderBanner(b, canvas, device);
  // The controller waits on the canvas, which stays active while the panel is hidden.
  bp::GameObject& panel = b.Stretched(canvas, "ConsentPanel");
  panel.AddComponent<bp::ui::Image>().SetColor(kDim);
  auto& consent = canvas.AddComponent<GDPRController>();
  consent.attribution = std::move(attribution);
  FirstScreen(b, panel, consent, device);
  ChoicesScreen(b, panel, consent, device);
  ReminderScreen(b, panel, consent);
  consent.firstPanel = &panel;
  panel.SetActive(false);
  return consent;
}

}  // namespace content::screens
