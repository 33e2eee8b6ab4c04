#pragma once
// The autoplay bot: presses play at the menu, taps when the bottle is ready, and prints one
// line as each round's phase begins and one as each tournament ends. In the main player's
// rifle rounds it aims at a runner (with a seeded, human-sized aim error) and fires through
// the pointer; in an egg or ball round it throws or kicks at a runner the same way; in a
// running round the main player heads for the finish by himself and the bot jumps when the
// target indicator shows an arrow; the AI shooters decide the rest. It answers the consent
// panel, the rating prompt, advertisements, the rewarded offers (AutoplayOffers), the level
// end (AutoplayLevelEnd), the weapon reward and shop (AutoplayWeapons) and the outfits and
// party house (AutoplayEconomy), and can stop the run after a number of tournaments. It uses
// the menu as a player does (AutoplayMenu.cpp): types a name when asked, now and then flips
// the sound or vibration switch and back, opens the settings, and pauses a round with the
// back key. Those chores follow the tournament count, not the random stream, so they draw
// nothing. Lives in Boot beside the scenes it watches.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "autoplay/AutoplayEconomy.h"
#include "autoplay/AutoplayLevelEnd.h"
#include "autoplay/AutoplayOffers.h"
#include "autoplay/AutoplayWeapons.h"
#include "autoplay/BotSkill.h"
#include "autoplay/TournamentTally.h"
#include "core/GameState.h"
#include "platform/engine/Component.h"

class AIPlayer;
class BallKickingBehaviour;
class MainPlayer;
class ThrowingBehaviour;
class TournamentController;
namespace MainGame::Management {
class MinigameManager;
}

namespace autoplay {

class AutoplayBot final : public bp::Component {
 public:
  void OnFrame() override;

  // Where the lines go.
  std::FILE* output = stdout;
  // With a count above 0: `done` is called once that many tournaments have ended.
  int tournamentsToPlay = 0;
  std::function<void()> done;
  SkillProfile skill = ProfileOf(BotSkill::Expert);
  // For balancing runs: after each tournament's line, a tally line once the menu is back
  // (the level-end money is paid by then), and `done` only after it.
  bool tallyAtMenu = false;

  // Frames the bot waits at the menu before it presses play.
  static constexpr int kMenuFrames = 30;
  // Frames between pressing (the scope comes up) and releasing.
  static constexpr int kHoldFrames = 36;
  // Frames an egg is held and aimed before it is thrown.
  static constexpr int kEggHoldFrames = 12;
  // Frames a kick is held, the arc showing, before the ball goes.
  static constexpr int kKickHoldFrames = 24;
  // Frames after a release before the next press.
  static constexpr int kSettleFrames = 20;
  // Metres per second of a rifle bullet or a thrown egg as it leaves.
  static constexpr float kBulletSpeed = 66.0f;

  // The name the bot types when the menu asks for one.
  static constexpr const char* kName = "Autoplayer";
  // The switches as the bot last set them; empty until it flips one.
  const std::optional<bool>& SoundSet() const { return soundSet; }
  const std::optional<bool>& HapticSet() const { return hapticSet; }

 private:
  void PressPlay();
  // True while a menu chore of this visit to the menu is under way (AutoplayMenu.cpp).
  bool DoMenuChores(int frameAtMenu);
  // The settings screen is open over the menu, which steps aside for it.
  static bool SettingsOverTheMenu();
  // True while the bot pauses the round it plays (AutoplayMenu.cpp).
  bool PauseNowAndThen();
  void TapWhenReady();
  void DodgeWhenWarned();
  static bool ArrowShown(const bp::GameObject& marker);
  // True while the game is frozen for the dodge hint.
  bool AnswerDodgeHint(MainPlayer& main);
  void ReportPhase();
  // Watches a rewarded advertisement to its reward or closes it at once, by a seeded coin;
  // closes an interstitial as soon as it may. True while one is on screen.
  bool AnswerAdvertisement();
  // Accepts all in the consent panel; answers the rating prompt by a seeded coin.
  bool AnswerPrompts();

  // Presses, aims while holding and releases with whichever tool the main player holds.
  void Shoot();
  void AimWith(ThrowingBehaviour* eggs, BallKickingBehaviour* kicker);
  void AimAtARunner();
  // Turns the thrower so that the egg in hand flies through the runner's lead point
  // (AutoplayEggs.cpp).
  void AimAnEgg(ThrowingBehaviour& eggs);
  // Draws the shot's aim error once, as the press takes effect, sized by the skill and by
  // how fast `runner` crosses the view from `eye`.
  void DrawAimError(const AIPlayer& runner, bp::Vec3 eye);
  // True while the bot is still taking in what it sees (the skill's reaction time).
  bool StillReacting(int& framesSeen) const;
  // Turns the ball view to the runner's lead point and lifts the ball to meet its chest
  // (AutoplayBalls.cpp).
  void AimTheBall(BallKickingBehaviour& kicker);
  void TallyTournaments();
  // The balancing tally's parts (AutoplayTally.cpp).
  void BeginTally();
  void WatchDeaths();
  void EndTally();
  // At the menu after a tournament: the tally line, then `done` once enough were played.
  void ReportTallyAtMenu();
  void FinishTournament();

  AutoplayOffers offers;
  AutoplayEconomy economy;
  AutoplayLevelEnd levelEnd;
  AutoplayWeapons weapons;
  std::optional<bool> soundSet;
  std::optional<bool> hapticSet;
  int menuFrames = 0;
  bool tapQueued = false;
  // The advertisement decided on, and whether the bot watches it to the end.
  std::optional<double> decidedShownAt;
  bool watchToTheEnd = true;
  // Frames left until the release of a held shot; 0 when no shot is held. The hold began
  // at `pressedHold`; the last `lateBy` frames of it are a late release, the aim held still.
  int holding = 0;
  int pressedHold = 0;
  int lateBy = 0;
  // Frames a target has been in reach, and an arrow has warned of a shot, so far.
  int targetFrames = 0;
  int warnedFrames = 0;
  bool ignoringWarning = false;
  bool throwing = false;  // the held press is an egg, not the rifle
  int settling = 0;
  // Per tournament: rounds and kills so far; tournaments this run has played.
  int tournamentRounds = 0;
  int tournamentKills = 0;
  int roundKills = 0;
  int tournamentsEnded = 0;
  // The tally of the tournament in play, and the money and offer counts it began with.
  TournamentTally tally;
  bool tallyPending = false;
  int moneyAtStart = 0;
  int offersShownAtStart = 0;
  int offersTakenAtStart = 0;
  double startedAt = 0.0;
  // Frames of the pause under way, and the tournament whose round the bot last paused.
  int pauseFrames = 0;
  int pausedInTournament = -1;
  bp::Vec2 aimError{0.0f};  // pitch, yaw in degrees
  // The round scene whose kills were counted into the last tournament's line, and the one
  // whose phase was last reported: handles, since a new scene's services may sit where the
  // old ones were in memory.
  bp::Ref<TournamentController> talliedScene;
  bp::Ref<MainGame::Management::MinigameManager> reportedScene;
  int frozenFrames = 0;
  static constexpr int kDodgeHintReadingFrames = 60;
  MainGame::Management::GameState reportedState = MainGame::Management::GameState::BottleSpin;
};

// The runner nearest to `from` that can still be hit, or null.
const AIPlayer* NearestRunner(bp::Vec3 from);
// Degrees a second that `runner` crosses the view from `eye`.
float CrossingSpeed(const AIPlayer& runner, bp::Vec3 eye);
// Where `runner`'s chest will be when a shot from `from` at `speed` m/s gets there.
bp::Vec3 LeadPoint(const AIPlayer& runner, bp::Vec3 from, float speed);

// "round 2: Mia shoots (level 1002)".
std::string RoundLine(int round, const std::string& shooter, int level);
// "tournament won: game 3, 7 rounds, 4 kills".
std::string TournamentLine(bool won, int game, int rounds, int kills);

}  // namespace autoplay
