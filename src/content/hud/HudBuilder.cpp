/*
 * Assembles the round's display and connects it to the UIManager that drives it. It first hides
 * the registered group screens, then adds two full-screen layers for the texts that belong to no
 * single group, and then puts the remaining widgets into the groups they appear with. Builders
 * create the drawn parts, attach the component that runs them and store pointers in that component
 * or in the manager. The group screens must therefore be registered first, and the widgets have to
 * stay alive as long as the manager uses them.
 */
#include "content/hud/HudBuilder.h"

#include <fmt/format.h>

#include "content/hud/AmmoStack.h"
#include "content/hud/ClipAnimator.h"
#include "content/hud/DistanceSlider.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudPanels.h"
#include "content/hud/LevelEndPopups.h"
#include "content/hud/MoneyHud.h"
#include "content/hud/TutorialHints.h"
#include "content/screens/HomeLayout.h"
#include "core/LevelKinds.h"
#include "gameui/Countdown.h"
#include "gameui/GameStartWarner.h"
#include "gameui/RoundEndText.h"
#include "gameui/UIManager.h"
#include "mechanics/HeadshotDisplayer.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content::hud {

namespace {

using bp::Vec2;
using Group = UIGroupController::Group;
using screens::kCard;
using screens::kCoral;
using screens::kInk;
using screens::kMiddle;
using screens::kWidth;
using screens::ScreenBuilder;

// The number of icons built for each ammunition row; the plate's full width is derived from it
// too.
constexpr int kRoundsShown = 10;
constexpr float kPopFrom = 0.8f;
constexpr float kPopSeconds = 0.45f;

// A full-screen child with its own CanvasGroup, so that everything on the layer can fade together
// through one alpha. It is not registered as a group, so whoever wants to show or hide it needs
// the returned reference.
bp::ui::CanvasGroup& Layer(ScreenBuilder& b, bp::GameObject& canvas, const char* name) {
  auto& group = b.Stretched(canvas, name).AddComponent<bp::ui::CanvasGroup>();
  // Only its buttons take touches; the rest of the screen is the game's.
  group.SetBlocksRaycasts(false);
  return group;
}

// A row of what is left in hand, low on the hitting screen, clear of the aim and of the
// thumb's hint.
void AmmoRow(ScreenBuilder& b, bp::GameObject& group, UIManager& ui) {
  constexpr float kPitch = 62.0f;
  constexpr float kMargin = 40.0f;
  constexpr float kCountWidth = 110.0f;
  constexpr float kIconY = 75.0f;
  // The widest the row gets: two margins, ten slots and the count, 80 + 620 + 110 = 810 units.
  constexpr float kWide = 2.0f * kMargin + kPitch * kRoundsShown + kCountWidth;
  auto& plate =
      b.Card(group, {kMiddle, kSafeBottom + 150.0f}, {kWide, 150.0f}, kPlate, "AmmoPlate");
  plate.SetRaycastTarget(false);
  auto& stack = plate.Owner().AddComponent<AmmoStack>();
  stack.margin = kMargin;
  stack.pitch = kPitch;
  stack.countWidth = kCountWidth;
  for (int i = 0; i < kRoundsShown; ++i) {
    // Each icon stands in the middle of its slot: the first at 40 + 31 = 71, the tenth at 40 + 589
    // = 629. The order in the vector is left to right.
    stack.rounds.push_back(
        &BulletIcon(b, plate.Owner(), {kMargin + kPitch * (i + 0.5f), kIconY}, 110.0f));
  }
  // An egg or a ball is as wide as two rounds.
  const bp::Vec2 toolAt{kMargin + kPitch * AmmoStack::kToolSlots / 2.0f, kIconY};
  // Centred over the first two slots, at 40 + 62 = 102. The egg, the ball and the first two rounds
  // share this space, so only one kind can be shown at a time.
  stack.egg = &EggIcon(b, plate.Owner(), toolAt, 110.0f);
  stack.ball = &BallIcon(b, plate.Owner(), toolAt, 96.0f);
  // Built where it belongs when no icon precedes it, directly after the margin. Left alignment
  // keeps the digits beside the last icon however many there are.
  stack.count = &b.Label(plate.Owner(), {kMargin + kCountWidth / 2.0f, kIconY},
                         {kCountWidth, 110.0f}, "", 64.0f, bp::ui::kWhite);
  stack.count->SetAlignment(bp::ui::HorizontalAlign::Left, bp::ui::VerticalAlign::Middle);
  // A list, because the shooting and the football screens each get a row of their own.
  ui.ammoDisplays.push_back(&stack);
}

// Texts that stand on the scene itself, over sky, snow or sand: a dark rim keeps them read.
bp::ui::Text& Rimmed(bp::ui::Text& text) {
  // Hands back the text it was given, so a label can be wrapped where it is created.
  text.SetOutline(kInk, kRimDepth);
  return text;
}

void ShotTexts(ScreenBuilder& b, bp::GameObject& layer, UIManager& ui) {
  ui.comboText = &Rimmed(
      b.Label(layer, {kMiddle, kSafeTop - 330.0f}, {kWidth, 200.0f}, "", 100.0f, bp::ui::kWhite));
  auto& banner = Rimmed(b.Label(layer, {kMiddle, 1600.0f}, {kWidth, 220.0f}, "", 150.0f, kGold));
  // It punches from nothing about its middle.
  screens::PivotAtCentre(banner.Owner());
  banner.Owner().GetTransform().SetLocalScale(bp::Vec3(0.0f));
  ui.specialShotText = &banner;
}

// A dark plate that shows only when its text does.
bp::ui::Image& HiddenPlate(ScreenBuilder& b, bp::GameObject& parent, Vec2 centre, Vec2 size,
                           const char* name) {
  // Hidden by its alpha and left active, so the component that owns it can fade it in without
  // activating anything.
  auto& plate = b.Card(parent, centre, size, kShade, name);
  plate.SetRaycastTarget(false);
  plate.SetAlpha(0.0f);
  return plate;
}

void RoundTexts(ScreenBuilder& b, bp::GameObject& layer, UIManager& ui) {
  // Keeps the warning 60 units away from either side of the screen.
  constexpr float kInsideTheSides = kWidth - 2.0f * kSafeSide;
  auto& warning =
      Rimmed(b.Label(layer, {kMiddle, 1900.0f}, {kInsideTheSides, 320.0f}, "", 0.0f, kCoral));
  auto& warner = warning.Owner().AddComponent<GameStartWarner>();
  warner.text = &warning;
  ui.warner = &warner;
  // Above the heads of the characters near the camera, on a dark plate in the sky; it
  // punches about its middle, so it stays centred while it grows.
  constexpr float kPlateWide = kWidth - 80.0f;
  bp::GameObject& end = b.Element(layer, {kMiddle, 1900.0f}, {kWidth, 250.0f}, "RoundEndText");
  // The holder carries the plate and both lines, so scaling it about its middle moves them as one.
  screens::PivotAtCentre(end);
  auto& text = end.AddComponent<RoundEndText>();
  // Built before the two lines so that it lies behind them.
  text.backing = &HiddenPlate(b, end, {kMiddle, 125.0f}, {kPlateWide, 250.0f}, "RoundEndPlate");
  screens::PivotAtCentre(text.backing->Owner());
  text.upperLine =
      &b.Label(end, {kMiddle, 168.0f}, {kPlateWide - 40.0f, 120.0f}, "", 100.0f, bp::ui::kWhite);
  text.lowerLine = &b.Label(end, {kMiddle, 66.0f}, {kPlateWide - 40.0f, 100.0f}, "", 84.0f, kGold);
  ui.roundEndText = &text;
  // Across the top from the money, where the eye already looks for the round's state.
  constexpr float kBadge = 220.0f;
  // The badge's top left corner lands exactly on the safe corner: the centre is 60 + 110 = 170
  // across and 2286 - 110 = 2176 up, so it covers 60 to 280 and 2066 to 2286.
  auto& count = b.Element(layer, {kSafeSide + kBadge / 2.0f, kSafeTop - kBadge / 2.0f},
                          {kBadge, kBadge}, "Countdown")
                    .AddComponent<Countdown>();
  auto& disc = HiddenPlate(b, count.Owner(), {kBadge / 2.0f, kBadge / 2.0f}, {kBadge, kBadge},
                           "CountdownBadge");
  disc.SetShape(bp::ui::UiShape::Circle);
  count.badge = &disc;
  // The number is a sibling of the disc, not its child, and is added later so that it is drawn on
  // top.
  count.text = &b.Label(count.Owner(), {kBadge / 2.0f, kBadge / 2.0f}, {kBadge, kBadge}, "", 150.0f,
                        bp::ui::kWhite);
  ui.countdown = &count;
}

// Pops from a little small back to its size, so a new round's number catches the eye.
void AddPopClip(bp::GameObject& card) {
  screens::PivotAtCentre(card);
  auto& clips = card.AddComponent<ClipAnimator>();
  clips.clips["Play"] = [ref = bp::Ref<bp::GameObject>(&card)] {
    auto& tweens = bp::tween::Tweens();
    // An earlier pop may still be running; without this the two tweens would both write the scale.
    tweens.Kill(bp::tween::KeyOf(*ref));
    // Set outright on each play, so a pop that interrupts another still starts from 0.8. OutBack
    // then carries the scale a little past 1 before it settles there.
    ref->GetTransform().SetLocalScale(bp::Vec3(kPopFrom));
    bp::tween::ScaleTo(tweens, ref, 1.0f, kPopSeconds)
        .SetEase(bp::tween::Ease::OutBack)
        .SetUnscaledTime();
  };
}

void InfoPanel(ScreenBuilder& b, bp::GameObject& bottleGroup, UIManager& ui) {
  // Under the screen's "TAP TO SPIN" title.
  auto& card = b.Card(bottleGroup, {kMiddle, 2080.0f}, {700.0f, 170.0f}, kCard, "Info");
  auto& panel = card.Owner().AddComponent<GameInfoPanel>();
  panel.roundText = &b.Label(card.Owner(), {350.0f, 115.0f}, {680.0f, 80.0f}, "", 64.0f, kInk);
  panel.mapNameLabel = &b.Label(card.Owner(), {350.0f, 45.0f}, {680.0f, 60.0f}, "", 46.0f, kInk);
  AddPopClip(card.Owner());
  // The listener is kept by the manager and may outlive the panel, so it holds a Ref and tests it
  // before use. The panel animates on each activation of the bottle group and ignores the other
  // groups.
  ui.groupActivated.AddListener([ref = bp::Ref<GameInfoPanel>(&panel)](Group group) {
    if (group == Group::Bottle && ref) ref->Animate();
  });
}

void Progress(ScreenBuilder& b, bp::GameObject& runningGroup) {
  auto& track =
      b.Card(runningGroup, {kMiddle, kSafeTop - 190.0f}, {700.0f, 44.0f}, kPlate, "Track");
  auto& fill = b.Card(track.Owner(), {350.0f, 22.0f}, {700.0f, 44.0f}, kGold, "Fill");
  fill.SetRaycastTarget(false);
  auto& slider = track.Owner().AddComponent<bp::ui::Slider>();
  // The slider only displays progress; a touch must not drag it.
  slider.SetInteractable(false);
  // The slider sizes the fill by its anchors, so it must stretch with them.
  auto* fillPlace = fill.Owner().GetComponent<bp::ui::RectTransform>();
  fillPlace->SetAnchors(bp::Vec2(0.0f), bp::Vec2(1.0f));
  // With stretched anchors the size delta is added to the span between them. Left at the card's
  // own 700 units, a half-full bar would be 350 + 700 wide instead of 350.
  fillPlace->SetSizeDelta(bp::Vec2(0.0f));
  fillPlace->SetAnchoredPosition(bp::Vec2(0.0f));
  slider.SetFillRect(fillPlace);
  ShieldIcon(b, track.Owner(), {-50.0f, 22.0f}, 76.0f);
  // The shield and the skull stand 50 units beyond the left and right ends of the 700-unit track.
  // The skull stays inactive until DistanceSlider finds its runner out of the race.
  bp::GameObject& skull = SkullIcon(b, track.Owner(), {750.0f, 22.0f}, 84.0f);
  skull.SetActive(false);
  // Must sit on the same object as the Slider, which it fetches with GetComponent. If it finds no
  // active runner or no finish line after its delay, it destroys this object, and the icons go
  // with the track.
  track.Owner().AddComponent<DistanceSlider>().deadImage = &skull;
}

// Builds one minigame's card, inactive, and returns its object for the manager to switch on. The
// title serves as the object's name, the poster's name and the printed heading.
bp::GameObject& Poster(ScreenBuilder& b, bp::GameObject& home, UIManager& ui,
                       bp::ui::Button* menuPlay, const std::string& title) {
  auto& card = b.Card(home, screens::home::kPosterCentre, screens::home::kPosterSize, kCard, title);
  card.Owner().SetActive(false);
  auto& poster = card.Owner().AddComponent<MinigamePoster>();
  poster.name = title;
  poster.playButton = menuPlay;
  poster.group = &card.Owner().AddComponent<bp::ui::CanvasGroup>();
  // The level and its prize; the whole card is its button, so the menu keeps one PLAY.
  const float middle = screens::home::kPosterSize.x / 2.0f;
  b.Label(card.Owner(), {middle, 205.0f}, {820.0f, 100.0f}, fmt::format("<b>{}</b>", title), 76.0f);
  CoinIcon(b, card.Owner(), {middle - 90.0f, 95.0f}, 76.0f);
  poster.prizeText =
      &b.Label(card.Owner(), {middle + 60.0f, 95.0f}, {220.0f, 90.0f}, "", 72.0f, kGoldDeep);
  auto& start = card.Owner().AddComponent<bp::ui::Button>();
  start.SetTransition(bp::ui::Selectable::Transition::Scale);
  // Registered under the home screen's group, since that is where the card lies. The handler
  // refers to the poster component on the same card as the button.
  ui.uiGroupController.OnTap(Group::HomeScreen, start,
                             [&poster] { poster.ClickedStartMinigame(); });
  return card.Owner();
}

void Posters(ScreenBuilder& b, bp::GameObject& home, UIManager& ui, bp::ui::Button* menuPlay) {
  for (const auto& kind : MainGame::Management::LevelKinds()) {
    // A kind without a title gets no poster and no entry in the map, so a lookup by type has to
    // allow for its absence.
    if (kind.posterTitle.empty()) continue;
    // The cards share one position, so two active at once would lie on top of each other.
    ui.posters[kind.type] = &Poster(b, home, ui, menuPlay, std::string(kind.posterTitle));
  }
}

// Under the weapon reward's title: the tournament's headshots and the money they brought.
void HeadshotTotals(ScreenBuilder& b, bp::GameObject& rewardGroup) {
  constexpr float kWide = 720.0f;
  auto& card = b.Card(rewardGroup, {kMiddle, 1860.0f}, {kWide, 230.0f}, kPlate, "Headshots");
  card.SetRaycastTarget(false);
  b.Label(card.Owner(), {kWide / 2.0f, 180.0f}, {kWide - 40.0f, 70.0f}, "<b>HEADSHOTS</b>", 46.0f,
          bp::ui::kWhite);
  auto& display = card.Owner().AddComponent<HeadshotDisplayer>();
  display.amountTXT =
      &b.Label(card.Owner(), {170.0f, 80.0f}, {260.0f, 100.0f}, "0x", 72.0f, bp::ui::kWhite);
  CoinIcon(b, card.Owner(), {400.0f, 80.0f}, 84.0f);
  // Starts at 560 - 110 = 450, just right of the coin's edge at 442; left alignment lets longer
  // sums grow away from the coin.
  auto& money = b.Label(card.Owner(), {560.0f, 80.0f}, {220.0f, 100.0f}, "0", 72.0f, kGold);
  money.SetAlignment(bp::ui::HorizontalAlign::Left, bp::ui::VerticalAlign::Middle);
  display.moneyTXT = &money;
}

// Alpha alone would leave invisible buttons able to take touches, so interaction and raycasts are
// switched off with it. Entries whose canvas no longer exists are skipped.
void StartHidden(UIManager& ui) {
  for (auto& [group, canvas] : ui.uiGroupController.uiGroups) {
    if (auto* live = canvas.Get()) {
      live->SetAlpha(0.0f);
      live->SetInteractable(false);
      live->SetBlocksRaycasts(false);
    }
  }
}

// The result is dereferenced without a test, so the group must already be registered.
bp::GameObject& GroupObject(UIManager& ui, Group group) {
  return ui.uiGroupController.GetCanvasGroup(group).Owner();
}

}  // namespace

void BuildHud(bp::Scene& scene, bp::GameObject& canvas, UIManager& ui, bp::ui::Button* play) {
  // The builder lasts only for this call, so a handler made during the build must not capture it.
  ScreenBuilder b(scene);
  // Runs before the layers are made and touches only registered groups; the layers set their own
  // starting state.
  StartHidden(ui);
  bp::ui::CanvasGroup& inGame = Layer(b, canvas, "InGameFixedCanvas");
  // The shot texts' layer starts invisible, while the fixed one below keeps the alpha it was
  // created with, so money and round texts can show from the start.
  inGame.SetAlpha(0.0f);
  ShotTexts(b, inGame.Owner(), ui);
  AddShotBonusLabels(b, inGame.Owner());
  ui.inGameFixedCanvas = &inGame;
  bp::ui::CanvasGroup& fixed = Layer(b, canvas, "FixedCanvas");
  MoneyPill(b, fixed.Owner());
  RoundTexts(b, fixed.Owner(), ui);
  ui.fixedCanvas = &fixed;
  InfoPanel(b, GroupObject(ui, Group::Bottle), ui);
  AmmoRow(b, GroupObject(ui, Group::Shooting), ui);
  AmmoRow(b, GroupObject(ui, Group::Football), ui);
  AddShootingHint(b, GroupObject(ui, Group::Shooting));
  AddRunningHints(b, GroupObject(ui, Group::Running));
  Progress(b, GroupObject(ui, Group::Running));
  Posters(b, GroupObject(ui, Group::HomeScreen), ui, play);
  HeadshotTotals(b, GroupObject(ui, Group::WeaponRewardPanel));
  AddLevelEndMoney(b, canvas, ui);
  canvas.AddComponent<LevelEndPopups>();
}

}  // namespace content::hud
