// Every component type the game's folders define is placed by the game's scenes, or stands
// on the short list below with the reason. The types are read from the sources at test time;
// the placed ones are those of the real Boot and Main scenes, with the ad network and the
// cross-promotion, while the bot plays each kind of level, so that what the rounds make
// from templates (bullets, eggs, balls, kill volumes) counts too.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ScenarioFixture.h"
#include "core/TypeName.h"
#include "platform/engine/Find.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/sdk/LocalAdNetwork.h"
#include "progress/GameDataX.h"
#include "tournament/GameManager.h"
#include "tournament/PartyHouseCanvas.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

// Types that no scene of the game places, and why. Tests place them; a type leaves the list
// as soon as a scene places it.
const std::map<std::string_view, std::string_view> kNotPlaced = {
    {"MoneyBonus",
     "a shot bonus label, made from its template by a headshot, which the bot's rounds here "
     "need not score"},
    {"DataSettings",
     "a second privacy screen: the menu's privacy button and the banner open the consent "
     "panel's choices"},
    {"HyperlinkOpener",
     "no text of the consent panel holds a web address: the policy is a link button of its "
     "own (OpenURL)"},
    {"FootballController",
     "a self-contained kick controller: the ball levels kick with BallKickingBehaviour"},
    {"RagdollController",
     "a self-contained body that falls and stands up again: characters fall only when they "
     "die (Ragdoll)"},
    {"Laser", "an aim line no gun draws: the rifle's laser switch does nothing"},
    {"Leaderboard",
     "the list leaderboard: no step of the game fills one; a tournament's end ranks on "
     "LeaderboardCanvas, whose rows are LeaderboardElements"},
    {"RotateWithSwipe",
     "a self-contained camera helper no view uses: the views follow "
     "(SmoothFollow) and the camera brain blends them"},
    {"LookAtTheTarget", "a self-contained camera helper no view uses"},
    {"Breathe", "a sway no screen uses yet: the triple-money button breathes by its own tween"},
    {"ObjectToggler",
     "an on/off toggler no screen uses yet: the menu's switches animate their own colours"},
    {"PostProcessingEditor", "the testers' saturation field, for the debug mode's screen"},
    {"RotateContinuously", "a slow turn no prop of the scenes uses yet"},
    {"LocalizeMultipleText",
     "ready for the screens' joined texts (\"LEVEL\" and a number); no screen uses a key "
     "yet"},
    {"PositionClamper", "a self-contained camera helper no view uses"},
    {"DestroyTrigger",
     "added on first use by DestroyedObservable, for EventBroker::LifetimeParentAs, which no "
     "stream of the game uses"},
    {"PageSwiper",
     "the pager of a screen with pages (the weapon shop's and the outfits' are built with "
     "those screens); no screen of the round scene has two pages yet"},
    {"PageDots", "the dots under a PageSwiper's pages"},
    {"SingletonUpdater",
     "runs the data-asset singletons (Singleton<T>); the only one, SceneArgumentHolder, is "
     "never asked for in play"},
};

struct Declared {
  std::string file;
  std::vector<std::string> bases;  // simple names
};

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The word that starts at `at`, after any blanks; `at` moves past it.
std::string NextWord(const std::string& text, std::size_t& at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  const std::size_t begin = at;
  while (at < text.size() && IsWordChar(text[at])) ++at;
  return text.substr(begin, at - begin);
}

// "class Name [final] : bases {" in `text`, as (Name, bases) pairs; declarations without
// bases, forward declarations and "class Name::Inner" are left out.
std::vector<std::pair<std::string, std::string>> DeclarationsWithBases(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> found;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    const std::string word = NextWord(text, at);
    if (word.empty()) {
      at = start + 1;
      continue;
    }
    if (word != "class" && word != "struct") continue;
    std::string name = NextWord(text, at);
    std::size_t after = at;
    if (NextWord(text, after) == "final") at = after;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (name.empty() || at + 1 >= text.size() || text[at] != ':' || text[at + 1] == ':') continue;
    const std::size_t end = text.find_first_of(";{", at);
    if (end == std::string::npos || text[end] != '{') continue;
    found.emplace_back(std::move(name), text.substr(at + 1, end - at - 1));
    at = end;
  }
  return found;
}

// The simple names of a base list: "public Core::Singleton<A, B>, public I" gives
// "Singleton" and "I".
std::vector<std::string> BaseNames(const std::string& list) {
  std::string outside;
  int depth = 0;
  for (char c : list) {
    depth += c == '<';
    if (depth == 0) outside += c;
    depth -= c == '>';
  }
  std::vector<std::string> names;
  std::istringstream bases(outside);
  for (std::string base; std::getline(bases, base, ',');) {
    const auto end = base.find_last_not_of(" \t\n");
    if (end == std::string::npos) continue;
    auto begin = end;
    while (begin > 0 && IsWordChar(base[begin - 1])) --begin;
    names.push_back(base.substr(begin, end + 1 - begin));
  }
  return names;
}

// Every class of src/ that names bases, by simple name.
std::map<std::string, Declared> ClassesWithBases(const std::filesystem::path& src) {
  std::map<std::string, Declared> classes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const auto extension = entry.path().extension();
    if (extension != ".h" && extension != ".cpp") continue;
    for (const auto& [name, bases] : DeclarationsWithBases(Read(entry.path()))) {
      classes[name] = {std::filesystem::relative(entry.path(), src).string(), BaseNames(bases)};
    }
  }
  return classes;
}

// The classes that derive, directly or not, from bp::Component.
std::set<std::string> Components(const std::map<std::string, Declared>& classes) {
  std::set<std::string> components{"Component"};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [name, declared] : classes) {
      for (const std::string& base : declared.bases) {
        if (components.contains(base) && components.insert(name).second) grew = true;
      }
    }
  }
  return components;
}

// `names` and every base they stand on: a base is in use when a type built on it is.
std::set<std::string> WithBases(const std::set<std::string>& names,
                                const std::map<std::string, Declared>& classes) {
  std::set<std::string> all;
  std::vector<std::string> open(names.begin(), names.end());
  while (!open.empty()) {
    const std::string name = open.back();
    open.pop_back();
    if (!all.insert(name).second) continue;
    if (const auto found = classes.find(name); found != classes.end()) {
      open.insert(open.end(), found->second.bases.begin(), found->second.bases.end());
    }
  }
  return all;
}

std::shared_ptr<sdk::LocalAdNetwork> Network() {
  return std::make_shared<sdk::LocalAdNetwork>(sdk::AdsSettings::BuiltInTest());
}

class ComponentPlacementTest : public ScenarioFixture {
 protected:
  ComponentPlacementTest()
      : ScenarioFixture(/*autoplay=*/true, Network(),
                        std::make_shared<sdk::LocalCrossPromotion>()) {}

  void NotePlaced() {
    std::vector<Scene*> scenes = engine.Scenes().LoadedScenes();
    scenes.push_back(&engine.Scenes().PersistentScene());
    for (const Scene* live : scenes) {
      for (const auto& object : live->Objects()) {
        for (const auto& component : object->Components()) {
          placed_.emplace(typeid(*component), &typeid(*component));
        }
      }
    }
  }

  // `seconds` of the bot's play.
  void Play(double seconds) {
    StepUntil(
        [&] {
          NotePlaced();
          return false;
        },
        seconds);
  }

  // Main rebuilt at the level after `gamesWon`, then a while of the bot's play.
  void PlayLevel(int gamesWon, double seconds) {
    GameDataX::Statistics::SetGamesWon(gamesWon);
    MainGame::Management::GameManager::Instance()->ReloadScene(0.0f, false);
    ASSERT_TRUE(WaitForReload());
    Play(seconds);
  }

  // Plays rounds until an AI shoots, and makes every shot it plans a hit, so that its
  // bullets carry kill volumes.
  void PlayAnAIsRoundOfHits() {
    ASSERT_TRUE(PlayUntilAnAIShoots());
    AIPlayer* shooter = TournamentController::CurrentShooterAI.Get();
    ASSERT_NE(shooter, nullptr);
    ASSERT_TRUE(StepUntil([&] { return shooter->shootRoutine.IsRunning(); }, 20.0));
    for (Vec3& plan : shooter->shootingData) plan = Vec3(0.0f);
    Play(10.0);
  }

  std::set<std::string> PlacedNames() const {
    std::set<std::string> names;
    for (const auto& [index, type] : placed_) names.insert(Core::Utils::SimpleTypeName(*type));
    return names;
  }

 private:
  std::map<std::type_index, const std::type_info*> placed_;
};

// In the hybrid cycle level 1 is a rifle level, level 8 the egg level and level 9 football.
TEST_F(ComponentPlacementTest, EveryComponentTypeOfTheGameIsPlacedOrListedWithItsReason) {
  const char* root = std::getenv("BP_SOURCE_DIR");
  ASSERT_NE(root, nullptr) << "BP_SOURCE_DIR must point at the sources";
  const auto classes = ClassesWithBases(std::filesystem::path(root) / "src");
  GameDataX::Set(SettingsKeys::ShootingMode, 2);
  StartGame();
  NotePlaced();
  // The party house's room is built when the player opens it, which the bot does only on
  // a coin's toss.
  auto* house = FindFirst<PartyHouseCanvas>(true);
  ASSERT_NE(house, nullptr);
  house->Show(true);
  Play(1.0);
  house->Show(false);
  PlayAnAIsRoundOfHits();
  PlayLevel(7, 30.0);
  PlayLevel(8, 30.0);

  const std::set<std::string> placed = PlacedNames();
  std::set<std::string> listed;
  for (const auto& [name, reason] : kNotPlaced) listed.emplace(name);
  const std::set<std::string> placedAndTheirBases = WithBases(placed, classes);
  const std::set<std::string> listedAndTheirBases = WithBases(listed, classes);
  const std::set<std::string> components = Components(classes);
  for (const std::string& type : components) {
    const auto declared = classes.find(type);
    if (declared == classes.end() || declared->second.file.starts_with("platform/")) continue;
    EXPECT_TRUE(placedAndTheirBases.contains(type) || listedAndTheirBases.contains(type))
        << type << " (" << declared->second.file << ") is placed by no scene and not listed";
  }
  for (const std::string& type : listed) {
    EXPECT_TRUE(components.contains(type)) << type << " is listed but no component of the game";
    EXPECT_FALSE(placed.contains(type)) << type << " is placed now: take it off the list";
  }
}

}  // namespace
}  // namespace bp::test
