/*
 * Lays out the offers marked with an AD badge: revive and skip-level after a death, endless
 * ammunition, and three choices beside the bottle. The builders create cards and buttons under a
 * given screen object and hand the parts that change later to the UI manager or to components
 * added on the screen. Taps are only forwarded: the death offers look the tournament controller up
 * at the moment of the tap, while the popup and bottle listeners go through a Ref that they test
 * first. The listeners outlive the builder call, so they capture copies, not references to its
 * locals or arguments.
 */
#include "content/screens/OfferScreens.h"

#include <fmt/format.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/screens/OfferIcons.h"
#include "content/screens/ScreenBuilder.h"
#include "content/screens/WeaponPictures.h"
#include "core/DependencyHolder.h"
#include "gameui/GlowTurningAnimation.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tournament/BottleSpinCanvas.h"
#include "tournament/InfiniteBulletPopup.h"
#include "tournament/PreRoundRVButton.h"
#include "tournament/TournamentController.h"
#include "tournament/UITimer.h"

namespace content::screens {

namespace {

const bp::ui::Color kGreen = bp::ui::Rgba8(0x2E, 0xC4, 0x6B);
const bp::ui::Color kShade = bp::ui::Rgba8(0x10, 0x12, 0x24, 0x99);
const bp::ui::Color kTakenCard = bp::ui::Rgba8(0xD8, 0xF5, 0xE3);

// The round's tournament controller while it can take an answer (no offer open), or null.
TournamentController* ControllerFreeToAnswer() {
  // Looked up afresh at each tap, so a missing holder, a missing controller or an offer already
  // open simply makes the tap do nothing.
  auto* holder = DependencyHolder::Instance();
  auto* controller = holder ? holder->TournamentController() : nullptr;
  return controller && !controller->IsOfferOpen() ? controller : nullptr;
}

// The screen dims what is behind and swallows stray taps; the panel card is the group's
// first child, the one that pops in.
bp::GameObject& PanelCard(ScreenBuilder& b, bp::GameObject& screen, float height,
                          const std::string& title) {
  screen.AddComponent<bp::ui::Image>().SetColor(kShade);
  const bp::Vec2 size{940.0f, height};
  // Low enough that the round's result above it stays clear.
  auto& card = b.Card(screen, {kMiddle, 1100.0f}, size, kCard, "Panel");
  card.SetShape(bp::ui::UiShape::RoundedRectangle, 70.0f);
  PivotAtCentre(card.Owner());
  // Measured down from the top edge, so the title keeps its place at any height: y 1030 on a card
  // of 1150, y 930 on one of 1050.
  b.Label(card.Owner(), {size.x / 2.0f, size.y - 120.0f}, {size.x, 140.0f},
          fmt::format("<b>{}</b>", title), 96.0f);
  return card.Owner();
}

// The big coloured button of an offer, with its AD badge.
bp::ui::Button& OfferButton(ScreenBuilder& b, bp::GameObject& card, float y,
                            const std::string& text, std::function<void()> onClick) {
  // Read back from the card so that the button is centred on it: PanelCard's 940 gives 470. This
  // needs a card whose SizeDelta is its full size, not an offset from stretched anchors.
  const float x = card.GetComponent<bp::ui::RectTransform>()->SizeDelta().x / 2.0f;
  auto made = b.Button(card, {x, y}, {720.0f, 190.0f}, kGreen, fmt::format("<b>{}</b>", text),
                       80.0f, bp::ui::kWhite);
  // The revive, skip and ammo offers all give their accept button this one name, whatever its
  // text, so the name alone does not tell which offer it belongs to.
  made.button.Owner().SetName(kAcceptButtonName);
  PressesVisibly(made.button);
  made.button.onClick.AddListener(std::move(onClick));
  // The button is 720 x 190, so this puts the badge's centre at its top right corner.
  AdBadge(b, made.button.Owner(), {660.0f, 175.0f});
  return made.button;
}

// The quiet give-up link under an offer, hidden until the UI manager shows it.
bp::GameObject& GiveUpButton(ScreenBuilder& b, bp::GameObject& card,
                             std::function<void()> onClick) {
  const float x = card.GetComponent<bp::ui::RectTransform>()->SizeDelta().x / 2.0f;
  auto made = b.Button(card, {x, 110.0f}, {520.0f, 120.0f}, bp::ui::Rgba8(0, 0, 0, 0), "No, thanks",
                       60.0f, bp::ui::Rgba8(0x6B, 0x6E, 0x85));
  PressesVisibly(made.button);
  made.button.onClick.AddListener(std::move(onClick));
  made.button.Owner().SetActive(false);
  return made.button.Owner();
}

// The continue and skip-level panels differ in their words, icon and handlers.
struct DeathOffer {
  const char* title;
  const char* line;
  const char* accept;
  void (*icon)(ScreenBuilder&, bp::GameObject&, bp::Vec2, float);
  // Pointers to members, so that one layout serves both offers; the controller to call them on is
  // found at the tap.
  void (TournamentController::*onAccept)();
  void (TournamentController::*acceptEvent)() const;
  void (TournamentController::*declineEvent)() const;
};

// Returns the hidden give-up button, for the caller to store where it can be shown later.
bp::GameObject& BuildDeathOffer(ScreenBuilder& b, bp::GameObject& screen, const DeathOffer& offer) {
  bp::GameObject& card = PanelCard(b, screen, 1150.0f, offer.title);
  auto& disc =
      b.Card(card, {470.0f, 700.0f}, bp::Vec2(300.0f), bp::ui::Rgba8(0xFF, 0xFF, 0xFF), "IconDisc");
  disc.SetShape(bp::ui::UiShape::Circle);
  offer.icon(b, card, {470.0f, 700.0f}, 230.0f);
  // The icon's function also identifies the offer: the skip icon gets a coral disc, and the heart
  // keeps the white one.
  if (offer.icon == &SkipIcon) disc.SetColor(kCoral);
  b.Label(card, {470.0f, 480.0f}, {840.0f, 110.0f}, offer.line, 56.0f);
  // The member pointers are copied out of `offer`, which is a temporary at both callers and is
  // gone long before the first tap.
  OfferButton(b, card, 320.0f, offer.accept, [accept = offer.onAccept, event = offer.acceptEvent] {
    auto* controller = ControllerFreeToAnswer();
    // Nothing is reported for a tap that cannot be answered. Otherwise the event goes out first,
    // before the handler can change the controller's state.
    if (!controller) return;
    (controller->*event)();
    (controller->*accept)();
  });
  return GiveUpButton(b, card, [event = offer.declineEvent] {
    auto* controller = ControllerFreeToAnswer();
    if (!controller) return;
    (controller->*event)();
    // Declining ends in the same failure for both offers; they differ just in the event sent
    // before it.
    controller->OnFail();
  });
}

// A soft square behind a reward button, turning and pulsing to draw the eye to it.
bp::GameObject& RewardGlow(ScreenBuilder& b, bp::GameObject& screen, bp::Vec2 centre) {
  // Smaller than the 300 x 340 button in front of it: unturned it reaches 130 from the centre,
  // hidden behind the button's 150. Turned by 45 degrees, its rounded corners reach about 167 and
  // show at the sides.
  constexpr float kSide = 260.0f;
  auto& glow =
      b.Card(screen, centre, bp::Vec2(kSide), bp::ui::Rgba8(0xFF, 0xC8, 0x2E, 0x8C), "RewardGlow");
  glow.SetShape(bp::ui::UiShape::RoundedRectangle, 40.0f);
  // Its corners show past the button, and a tap on them must go through to what lies below.
  glow.SetRaycastTarget(false);
  // A turn is made about the pivot; off centre, the square would swing around behind the button.
  PivotAtCentre(glow.Owner());
  glow.Owner().AddComponent<GlowTurningAnimation>();
  return glow.Owner();
}

}  // namespace

void BuildContinuePanel(ScreenBuilder& b, bp::GameObject& screen, UIManager& ui) {
  ui.continuePanelDieButton = &BuildDeathOffer(
      b, screen,
      {"CONTINUE?", "Back in the game with a shield", "REVIVE", &HeartIcon,
       &TournamentController::OnClickedContinue, &TournamentController::SendReviveButtonClickEvent,
       &TournamentController::SendSkipReviveButtonClickEvent});
}

// The same layout as the continue panel; passing SkipIcon is also what turns the disc coral.
void BuildSkipLevelPanel(ScreenBuilder& b, bp::GameObject& screen, UIManager& ui) {
  ui.skipLevelPanelDieButton =
      &BuildDeathOffer(b, screen,
                       {"SKIP LEVEL?", "Count this tournament as won", "SKIP", &SkipIcon,
                        &TournamentController::OnClickSkipLevel,
                        &TournamentController::SendSkipLevelButtonClickEvent,
                        &TournamentController::SendSkipSkipLevelButtonClickEvent});
}

// Unlike the death offers, this one has no give-up button. The popup component receives the accept
// tap, and the timer component gets the clock's parts.
void BuildNoAmmoPopup(ScreenBuilder& b, bp::GameObject& screen) {
  bp::GameObject& card = PanelCard(b, screen, 1050.0f, "OUT OF AMMO");
  for (const float dx : {-120.0f, 0.0f, 120.0f}) BulletIcon(b, card, {470.0f + dx, 640.0f}, 220.0f);
  auto& popup = screen.AddComponent<InfiniteBulletPopup>();
  auto& timer = screen.AddComponent<UITimer>();
  // On the card's corner, clear of the title.
  bp::GameObject& clock = b.Element(card, {880.0f, 1040.0f}, bp::Vec2(150.0f), "Timer");
  // On the clock's root object, so that the group takes in the back, the ring and the digits
  // together.
  timer.timerGroup = &clock.AddComponent<bp::ui::CanvasGroup>();
  auto& back = b.Card(clock, bp::Vec2(75.0f), bp::Vec2(150.0f), kInk, "TimerBack");
  back.SetShape(bp::ui::UiShape::Circle);
  // Ten units smaller in radius than the dark back, which stays visible as a rim and shows through
  // wherever the ring is not filled.
  auto& ring = b.Card(clock, bp::Vec2(75.0f), bp::Vec2(130.0f), kCoral, "TimerRing");
  ring.SetShape(bp::ui::UiShape::Circle);
  ring.SetFillMethod(bp::ui::FillMethod::Radial360, 2);
  timer.fillImg = &ring;
  timer.text = &b.Label(clock, bp::Vec2(75.0f), bp::Vec2(150.0f), "3", 76.0f, bp::ui::kWhite);
  b.Label(card, {470.0f, 430.0f}, {840.0f, 110.0f}, "Keep shooting, no reloads", 56.0f);
  // A Ref instead of a plain reference: the listener asks it at each tap and does nothing when it
  // gives null.
  bp::Ref<InfiniteBulletPopup> target = &popup;
  OfferButton(b, card, 250.0f, "INFINITE AMMO", [target] {
    if (auto* live = target.Get()) live->OnClickGetBullet();
  });
}

void BuildBottleOffers(ScreenBuilder& b, bp::GameObject& screen, const WeaponCatalog& weapons) {
  auto& canvas = screen.AddComponent<BottleSpinCanvas>();
  // Dark ink on a light pill: readable over grass, sand and snow.
  const bp::Vec2 hintSize{640.0f, 130.0f};
  auto& hint = b.Card(screen, {kMiddle, 700.0f}, hintSize, kCard, "TouchToSpin");
  // The hint is no button: a tap on its words has to reach what lies beneath.
  hint.SetRaycastTarget(false);
  b.Label(hint.Owner(), hintSize / 2.0f, hintSize, "<b>TAP TO SPIN</b>", 72.0f);
  canvas.touchToSpinText = &hint.Owner();
  struct Slot {
    float x;
    const char* caption;
    void (*icon)(ScreenBuilder&, bp::GameObject&, bp::Vec2, float);
    void (BottleSpinCanvas::*onClick)();
    // Says which of the canvas's own refs receives the finished button.
    bp::Ref<PreRoundRVButton> BottleSpinCanvas::*button;
  };
  // Centres 340 apart with buttons 300 wide leave a gap of 40 between neighbours.
  const Slot slots[] = {
      {kMiddle - 340.0f, "TRY", &RifleIcon, &BottleSpinCanvas::OnClickWeaponButton,
       &BottleSpinCanvas::weaponButton},
      {kMiddle, "AMMO", &BulletIcon, &BottleSpinCanvas::OnClickInfAmmoButton,
       &BottleSpinCanvas::bulletButton},
      {kMiddle + 340.0f, "SHIELD", &ShieldIcon, &BottleSpinCanvas::OnClickShieldButton,
       &BottleSpinCanvas::shieldButton},
  };
  bp::Ref<BottleSpinCanvas> target = &canvas;
  // The glows first, so that every button stands over all of them.
  std::vector<bp::GameObject*> glows;
  // One glow for each slot, in the same order, so that glows[i] below belongs to slots[i].
  for (const Slot& slot : slots) glows.push_back(&RewardGlow(b, screen, {slot.x, 380.0f}));
  for (std::size_t i = 0; i < std::size(slots); ++i) {
    const Slot& slot = slots[i];
    const bp::Vec2 size{300.0f, 340.0f};
    auto made = b.Button(screen, {slot.x, 380.0f}, size, kCard, "", 10.0f, kInk);
    made.button.Owner().SetName(slot.caption);
    made.button.Owner().GetComponent<bp::ui::Image>()->SetShape(bp::ui::UiShape::RoundedRectangle,
                                                                60.0f);
    PressesVisibly(made.button);
    // The handler is copied because `slots` is a local array that ends with this function.
    made.button.onClick.AddListener([target, onClick = slot.onClick] {
      if (auto* live = target.Get()) (live->*onClick)();
    });
    // Recognised by the ref it fills, not by its caption, so the wording can change freely.
    const bool weapon = slot.button == &BottleSpinCanvas::weaponButton;
    if (weapon) {
      // The trial shows its weapon's picture and names it under it.
      canvas.weaponPicture =
          &b.Element(made.button.Owner(), {150.0f, 235.0f}, {270.0f, 150.0f}, "WeaponPicture");
      // The picture's element is an empty frame and the label below starts blank, as the weapon to
      // show is not chosen here.
      canvas.drawPicture = WeaponPictureDrawer(weapons);
      canvas.weaponIcon =
          &b.Label(made.button.Owner(), {150.0f, 130.0f}, {280.0f, 90.0f}, "", 36.0f);
    } else {
      slot.icon(b, made.button.Owner(), {150.0f, 210.0f}, 200.0f);
    }
    b.Label(made.button.Owner(), {150.0f, 55.0f}, {300.0f, 80.0f},
            fmt::format("<b>{}</b>", slot.caption), 56.0f);
    AdBadge(b, made.button.Owner(), {250.0f, 320.0f});
    auto& offer = made.button.Owner().AddComponent<PreRoundRVButton>();
    offer.selectedBG = kTakenCard;
    // In the top left corner, opposite the AD badge, so the two do not cover each other; hidden
    // until the offer is taken.
    offer.tick = &TickBadge(b, made.button.Owner(), {40.0f, 320.0f});
    offer.tick->SetActive(false);
    offer.glow = glows[i];
    // Reads as canvas.*(slot.button): the canvas's ref for this slot now points at the new button.
    canvas.*slot.button = &offer;
  }
}

}  // namespace content::screens
