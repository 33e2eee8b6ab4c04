/*
 * Builds the money displays: the balance pill, the coins that fly into it at the level end, and
 * the shot bonus labels. The builders place objects and wire components; the Dress functions are
 * handed over as templates, each call dressing one bare root. AddLevelEndMoney reuses MoneyPill
 * and takes the coin it returns as the target of the flight.
 */
#include "content/hud/MoneyHud.h"

#include "content/hud/HudLook.h"
#include "content/hud/MoneyCounter.h"
#include "gameui/GroupWatcher.h"
#include "gameui/MoneyAnimation.h"
#include "gameui/MoneyBonusDisplayer.h"
#include "gameui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tournament/TournamentController.h"

namespace content::hud {

namespace {

using Group = UIGroupController::Group;
using screens::kMiddle;
using screens::kWidth;
using screens::ScreenBuilder;

// Where the level end's coins come from: the middle of its popups, where the reward shows.
const bp::Vec2 kCoinsFrom{kMiddle, 1300.0f};
constexpr float kCoinsSpread = 150.0f;
constexpr float kCoinSize = 96.0f;
constexpr int kCoinsPerPayout = 10;
// Under the headshot banner, above the aim.
const bp::Vec2 kShotBonusAt{kMiddle, 1430.0f};
const bp::Vec2 kShotBonusSize{420.0f, 120.0f};

// A coin filling its root, which the animation sizes and moves.
void DressCoin(bp::GameObject& root) {
  // A template gets nothing but the new root, so the builder is made here from the root's own
  // scene.
  ScreenBuilder b(root.GetScene());
  root.AddComponent<bp::ui::RectTransform>().SetSizeDelta(bp::Vec2(kCoinSize));
  CoinIcon(b, root, bp::Vec2(kCoinSize / 2.0f), kCoinSize);
}

// "+30" beside a coin, in gold with a dark rim: it stands on the scene itself.
void DressShotBonus(bp::GameObject& root) {
  ScreenBuilder b(root.GetScene());
  root.AddComponent<bp::ui::RectTransform>().SetSizeDelta(kShotBonusSize);
  CoinIcon(b, root, {70.0f, kShotBonusSize.y / 2.0f}, 80.0f);
  // The coin spans 30 to 110 from the left (centre 70, size 80) and the text box 110 to 410
  // (centre 260, width 300), so the left-aligned amount starts right beside the coin and stays
  // inside the 420 wide root.
  auto& text = b.Label(root, {260.0f, kShotBonusSize.y / 2.0f}, {300.0f, kShotBonusSize.y}, "",
                       96.0f, kGold);
  text.SetAlignment(bp::ui::HorizontalAlign::Left, bp::ui::VerticalAlign::Middle);
  text.SetOutline(screens::kInk, kRimDepth);
  root.AddComponent<MoneyBonus>().text = &text;
}

}  // namespace

bp::GameObject& MoneyPill(ScreenBuilder& b, bp::GameObject& layer) {
  // The centre lies half the pill's width, 190, in from the safe side, so its right edge stands
  // exactly on that line. Another width needs another offset.
  auto& pill = b.Card(layer, {kWidth - kSafeSide - 190.0f, kSafeTop - 60.0f}, {380.0f, 110.0f},
                      kPlate, "MoneyPill");
  pill.SetRaycastTarget(false);
  bp::GameObject& coin = CoinIcon(b, pill.Owner(), {60.0f, 55.0f}, 84.0f);
  auto& amount = b.Label(pill.Owner(), {225.0f, 55.0f}, {260.0f, 100.0f}, "0", 64.0f, kGold);
  amount.SetAlignment(bp::ui::HorizontalAlign::Right, bp::ui::VerticalAlign::Middle);
  pill.Owner().AddComponent<MoneyCounter>().amount = &amount;
  return coin;
}

void AddLevelEndMoney(ScreenBuilder& b, bp::GameObject& canvas, UIManager& ui) {
  bp::GameObject& layer = b.Stretched(canvas, "LevelEndMoney");
  auto& shown = layer.AddComponent<bp::ui::CanvasGroup>();
  // Nothing in it takes a tap: the popups' buttons lie under the flying coins.
  shown.SetBlocksRaycasts(false);
  // Invisible until the watcher below fades it in for one of its three groups.
  shown.SetAlpha(0.0f);
  bp::GameObject& coin = MoneyPill(b, layer);
  auto& coins = layer.AddComponent<MoneyAnimation>();
  coins.origin = b.Element(layer, kCoinsFrom, bp::Vec2(kCoinSize), "CoinsFrom")
                     .GetComponent<bp::ui::RectTransform>();
  coins.target = coin.GetComponent<bp::ui::RectTransform>();
  coins.moneyCreationRadius = kCoinsSpread;
  coins.moneyTemplate = DressCoin;
  coins.coinSize = bp::Vec2(kCoinSize);
  coins.moneyCount = kCoinsPerPayout;
  // LevelEndPopups waits for these coins through UIManager before it moves the queue on; if this
  // were left unset, the queue would go on at once.
  ui.moneyAnimation = &coins;
  ui.levelMoneyBonus = &TournamentController::LevelMoneyBonus;
  auto& watcher = layer.AddComponent<GroupWatcher>();
  watcher.groups = {Group::WeaponRewardPanel, Group::ClothingRewardPanel,
                    Group::MultiShootUnlockPanel};
  watcher.fade = &shown;
}

void AddShotBonusLabels(ScreenBuilder& b, bp::GameObject& layer) {
  auto& labels = layer.AddComponent<MoneyBonusDisplayer>();
  labels.origin = b.Element(layer, kShotBonusAt, kShotBonusSize, "ShotBonusesFrom")
                      .GetComponent<bp::ui::RectTransform>();
  labels.moneyBonusTemplate = DressShotBonus;
}

}  // namespace content::hud
