/*
 * Shows whatever advertisement the local network reports as showing, and its banner strip, by
 * asking the network again each frame. BuildAdPanel creates the canvas, sets the network and lets
 * Banner and Panel fill in the component's refs; these must be set before OnStart, which hooks up
 * the two buttons just where it finds them. OnFrame then copies the network's state into texts,
 * bar and visibility. Taps run the other way, through TapCounts to the network's Close or Click.
 */
#include "content/screens/AdPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/screens/ScreenBuilder.h"
#include "gameui/LocalizeText.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::screens {

namespace {

using bp::sdk::AdFormat;
using bp::sdk::ShowingAd;

// Above the round's canvases and any popup.
constexpr int kAdSortOrder = 1000;

const bp::ui::Color kBackdrop = bp::ui::Rgba8(0x14, 0x16, 0x2B, 0xF4);
const bp::ui::Color kAdCard = bp::ui::Rgba8(0x5B, 0x4B, 0xDB);
const bp::ui::Color kBadge = bp::ui::Rgba8(0xFF, 0xD1, 0x66);
const bp::ui::Color kClose = bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0xE8);
const bp::ui::Color kTrack = bp::ui::Rgba8(0xFF, 0xFF, 0xFF, 0x40);
const bp::ui::Color kBannerStrip = bp::ui::Rgba8(0x2B, 0x2D, 0x42, 0xF0);

// Rounds up, so 2.1 s left reads 3 and 0 appears only once `until` is reached; a moment already
// past gives 0, not a negative count.
int SecondsLeft(double until, double now) {
  return static_cast<int>(std::ceil(std::max(0.0, until - now)));
}

void Localized(bp::ui::Text& label, std::string keyword, bool bold = false) {
  auto& localized = label.Owner().AddComponent<Core::Localization::LocalizeText>();
  localized.keyword = std::move(keyword);
  localized.bold = bold;
}

void Panel(ScreenBuilder& b, bp::GameObject& canvas, AdPanel& ad) {
  bp::GameObject& panel = b.Stretched(canvas, "TestAdvertisement");
  auto& backdrop = panel.AddComponent<bp::ui::Image>();
  backdrop.SetColor(kBackdrop);  // takes every tap: nothing below reacts while it shows
  auto& badge = b.Card(panel, {kMiddle, 2200.0f}, {820.0f, 120.0f}, kBadge, "Badge");
  Localized(b.Label(badge.Owner(), {410.0f, 60.0f}, {820.0f, 120.0f}, "", 60.0f), "ad_test_title",
            /*bold=*/true);
  auto& face = b.Card(panel, {kMiddle, 1300.0f}, {900.0f, 1200.0f}, kAdCard, "Ad");
  face.SetShape(bp::ui::UiShape::RoundedRectangle, 64.0f);
  bp::GameObject& card = face.Owner();
  ad.adButton = &card.AddComponent<bp::ui::Button>();
  ad.kindText = &b.Label(card, {450.0f, 950.0f}, {860.0f, 140.0f}, "", 88.0f, bp::ui::kWhite);
  ad.placementText = &b.Label(card, {450.0f, 800.0f}, {860.0f, 100.0f}, "", 56.0f, kBadge);
  Localized(b.Label(card, {450.0f, 560.0f}, {800.0f, 260.0f}, "", 50.0f, bp::ui::kWhite),
            "ad_test_note");
  ad.countdownText = &b.Label(card, {450.0f, 280.0f}, {860.0f, 160.0f}, "", 96.0f, bp::ui::kWhite);
  b.Card(card, {450.0f, 130.0f}, {700.0f, 36.0f}, kTrack, "Track");
  ad.progress = &b.Card(card, {450.0f, 130.0f}, {700.0f, 36.0f}, kBadge, "Progress");
  ad.progress->SetFillMethod(bp::ui::FillMethod::Horizontal);
  // A child of the panel, not of the card, whose whole face is the ad button: the card ends at y
  // 700 and this button's top is at 465, so closing cannot also click.
  const auto close = b.Button(panel, {kMiddle, 380.0f}, {700.0f, 170.0f}, kClose, "", 64.0f, kInk);
  ad.closeButton = &close.button;
  ad.closeText = &close.label;
  ad.panel = &panel;
  panel.SetActive(false);
}

// Added to the canvas beside the panel, not inside it, so the strip can show with no full-screen
// advertisement.
void Banner(ScreenBuilder& b, bp::GameObject& canvas, AdPanel& ad) {
  auto& strip = b.Card(canvas, {kMiddle, 90.0f}, {kWidth, 180.0f}, kBannerStrip, "Banner");
  strip.SetShape(bp::ui::UiShape::Rectangle, 0.0f);
  b.Label(strip.Owner(), {kMiddle, 90.0f}, {kWidth, 180.0f},
          "<b>TEST BANNER</b>  <size=-10>our own ad network</size>", 56.0f, kBadge);
  ad.banner = &strip.Owner();
  strip.Owner().SetActive(false);
}

}  // namespace

std::string AdPanel::CountdownText(const ShowingAd& ad, double now) {
  if (ad.format == AdFormat::Rewarded) {
    // The paid flag decides, not the clock: from `paysAt` until the flag is set, the text reads
    // "Reward in 0 s".
    if (ad.rewardPaid) return "Reward earned!";
    return fmt::format("Reward in {} s", SecondsLeft(ad.paysAt, now));
  }
  if (now < ad.closableAt) return fmt::format("Close in {} s", SecondsLeft(ad.closableAt, now));
  return "";
}

// Shown at 10 with its end at 15, an advertisement is at 0.4 when `now` is 12.
double AdPanel::Progress(const ShowingAd& ad, double now) {
  const double end = ad.format == AdFormat::Rewarded ? ad.paysAt : ad.closableAt;
  // With no wait at all the bar is full, and the division below never meets a zero or negative
  // length.
  if (end <= ad.shownAt) return 1.0;
  return std::clamp((now - ad.shownAt) / (end - ad.shownAt), 0.0, 1.0);
}

std::string AdPanel::CloseText(const ShowingAd& ad) {
  if (ad.format == AdFormat::Rewarded && !ad.rewardPaid) return "CLOSE (no reward)";
  return "<b>CLOSE</b>";
}

// The limit itself counts: for an advertisement shown at 10.0, a tap at 10.4 is dropped and one at
// 10.5 is taken.
bool AdPanel::TakesTaps(const ShowingAd& ad, double now) {
  return now - ad.shownAt >= kTapGuardSeconds;
}

bool AdPanel::TapCounts() const {
  // Both branches convert to one optional value, which the const reference keeps alive to the end
  // of the function.
  const auto& showing = network ? network->Showing() : std::nullopt;
  return showing && TakesTaps(*showing, bp::Time::RealNow());
}

void AdPanel::OnStart() {
  if (auto* button = closeButton.Get()) {
    button->onClick.AddListener([this] {
      // TapCounts is false without a network, so `network` needs no check of its own here.
      if (TapCounts()) network->Close();
    });
  }
  if (auto* button = adButton.Get()) {
    button->onClick.AddListener([this] {
      if (TapCounts()) network->Click();
    });
  }
}

void AdPanel::OnFrame() {
  if (!network) return;
  // Set before the early returns below, because the banner does not depend on a full-screen
  // advertisement.
  if (auto* strip = banner.Get()) strip->SetActive(network->IsBannerVisible());
  const auto& showing = network->Showing();
  bp::GameObject* root = panel.Get();
  if (!root) return;
  root->SetActive(showing.has_value());
  if (!showing) return;
  const bool rewarded = showing->format == AdFormat::Rewarded;
  if (auto* text = kindText.Get()) {
    text->SetText(rewarded ? "<b>Rewarded video</b>" : "<b>Interstitial</b>");
  }
  if (auto* text = placementText.Get()) {
    // The consent to personalised advertising, as the network holds it.
    text->SetText(fmt::format("{} - {}", showing->placement,
                              network->HasUserConsent() ? "personalised" : "not personalised"));
  }
  // Read once, so that the countdown and the bar describe the same instant.
  const double now = bp::Time::RealNow();
  if (auto* text = countdownText.Get()) text->SetText(CountdownText(*showing, now));
  if (auto* bar = progress.Get()) bar->SetFillAmount(static_cast<float>(Progress(*showing, now)));
  if (auto* text = closeText.Get()) text->SetText(CloseText(*showing));
  // The network's own answer shows the button, not the countdown text worked out above.
  if (auto* button = closeButton.Get()) button->Owner().SetActive(network->CanClose());
}

AdPanel& BuildAdPanel(bp::Scene& scene, std::shared_ptr<bp::sdk::LocalAdNetwork> network) {
  ScreenBuilder b(scene);
  bp::GameObject& canvas = scene.CreateObject("AdCanvas");
  canvas.AddComponent<bp::ui::Canvas>().SetSortOrder(kAdSortOrder);
  // On the canvas, not on the panel: OnFrame has to keep running while the panel is inactive, or
  // nothing would activate it again.
  auto& ad = canvas.AddComponent<AdPanel>();
  ad.network = std::move(network);
  Banner(b, canvas, ad);
  Panel(b, canvas, ad);
  return ad;
}

}  // namespace content::screens
