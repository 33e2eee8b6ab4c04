// The same seed and the same inputs play the same game: the bot's result lines and the
// analytics streams match line by line, except the wall-clock time of each event. Looks
// draw from a random stream of their own, so effects with more particles play it too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/BotForBoot.h"
#include "characters/MainPlayer.h"
#include "content/scenes/GameScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/GameDataX.h"
#include "progress/RemoteConfig.h"
#include "services/AdsController.h"
#include "support/TempDir.h"
#include "tournament/LevelDataManager.h"
#include "tournament/TournamentController.h"

namespace bp::test {
namespace {

// Game seconds of each autoplayed run: several rounds, rifle rounds among them.
constexpr int kFrames = 60 * 110;

struct Played {
  std::vector<std::string> botLines;
  std::vector<std::string> analytics;
  std::vector<std::string> social;
  int effectsMadeDenser = 0;
};

// Gives every particle effect `extra` more particles once it exists (muzzle flashes, impact
// puffs, confetti...), drawn as its own are.
class DenserEffects final : public EngineService {
 public:
  explicit DenserEffects(int extra) : extra_(extra) {}

  void EndFrame() override {
    for (ParticleSystem* effect : FindAll<ParticleSystem>(true)) {
      if (!seen_.insert({effect->Id().index, effect->Id().generation}).second) continue;
      effect->Emit(extra_);
      ++made_;
    }
  }
  int Made() const { return made_; }

 private:
  int extra_;
  int made_ = 0;
  std::set<std::pair<std::uint32_t, std::uint32_t>> seen_;
};

// Each line with the text of its "time" field blanked.
std::vector<std::string> LinesWithoutTimes(const std::filesystem::path& file) {
  static const std::string kTime = "\"time\":\"";
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::size_t start = line.find(kTime);
    if (start != std::string::npos) {
      const std::size_t from = start + kTime.size();
      line.erase(from, line.find('"', from) - from);
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> LinesOf(std::FILE* file) {
  std::vector<std::string> lines;
  std::rewind(file);
  std::string line;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  return lines;
}

void ResetTournament() {
  TournamentController::ResetStatics();
  LevelDataManager::ResetStatics();
  Core::Ads::AdsController::ResetStatics();
  RemoteConfig::ResetStatics();
  GameDataX::PlayerData::CurrentMap.reset();
  MainPlayer::powerUps.clear();
}

// From a store that has won `gamesWon` tournaments, so that the level of that place in the
// cycle is played; with `extraParticles`, every effect has that many more.
Played PlaySeeded(std::uint64_t seed, const std::filesystem::path& folder, int gamesWon = 0,
                  int extraParticles = 0) {
  MemorySettingsStore store;
  GameDataX::SetStore(&store);
  ResetTournament();
  GameDataX::Statistics::SetGamesWon(gamesWon);
  std::FILE* bot = std::tmpfile();
  int effectsMadeDenser = 0;
  {
    Engine engine(EngineConfig{std::make_shared<ManualClock>(), seed});
    engine.AddService<CameraBrain>();
    auto& denser = engine.AddService<DenserEffects>(extraParticles);
    content::scenes::GameSceneOptions options;
    options.data = content::scenes::LoadGameData();
    const auto consent = [] { return true; };
    options.analytics =
        std::make_shared<sdk::LocalAnalyticsService>(folder / "analytics.jsonl", consent);
    options.social = std::make_shared<sdk::LocalSocialSdk>(folder / "social.jsonl", consent);
    autoplay::BotOptions botOptions;
    botOptions.output = bot;
    options.addToBoot = autoplay::BotForBoot(botOptions);
    content::scenes::RegisterGameScenes(engine.Scenes(), std::move(options));
    engine.Scenes().LoadSceneAsync("Boot");
    engine.Run(kFrames, 1.0 / 60.0);
    engine.Scenes().UnloadAll();
    if (extraParticles > 0) effectsMadeDenser = denser.Made();
  }
  ResetTournament();
  GameDataX::SetStore(nullptr);
  Played played{LinesOf(bot), LinesWithoutTimes(folder / "analytics.jsonl"),
                LinesWithoutTimes(folder / "social.jsonl"), effectsMadeDenser};
  std::fclose(bot);
  return played;
}

void ExpectSameGame(const Played& a, const Played& b) {
  EXPECT_EQ(a.botLines, b.botLines);
  ASSERT_EQ(a.analytics.size(), b.analytics.size());
  for (std::size_t i = 0; i < a.analytics.size(); ++i) {
    EXPECT_EQ(a.analytics[i], b.analytics[i]) << "analytics line " << i;
  }
  EXPECT_EQ(a.social, b.social);
}

// Seed 7 played twice in this process, from a store that has won `gamesWon` tournaments.
std::pair<Played, Played> PlayedTwice(int gamesWon = 0) {
  TempDir first;
  TempDir second;
  Played a = PlaySeeded(7, first.Path(), gamesWon);
  return {std::move(a), PlaySeeded(7, second.Path(), gamesWon)};
}

TEST(DeterminismTest, OneSeedPlaysTheSameGameTwice) {
  const auto [a, b] = PlayedTwice();
  ASSERT_GE(a.botLines.size(), 3u) << "several rounds were played";
  ASSERT_FALSE(a.analytics.empty());
  ExpectSameGame(a, b);

  // The seed is what decides: another one plays another game.
  TempDir third;
  const Played c = PlaySeeded(8, third.Path());
  EXPECT_NE(a.botLines, c.botLines);
}

TEST(DeterminismTest, EffectsWithMoreParticlesPlayTheSameGame) {
  TempDir plain;
  TempDir denser;
  const Played a = PlaySeeded(7, plain.Path());
  const Played b = PlaySeeded(7, denser.Path(), 0, 25);
  ASSERT_GT(b.effectsMadeDenser, 0) << "effects were played";
  ASSERT_FALSE(a.analytics.empty());
  ExpectSameGame(a, b);
}

// The lines up to the first that contains one of `ends`, that one included.
std::vector<std::string> Through(const std::vector<std::string>& lines,
                                 std::initializer_list<std::string_view> ends) {
  const auto end = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return std::any_of(ends.begin(), ends.end(),
                       [&](std::string_view last) { return line.find(last) != std::string::npos; });
  });
  return {lines.begin(), end == lines.end() ? end : end + 1};
}

// A tournament's last analytics line, won or lost.
const std::initializer_list<std::string_view> kTournamentEnd = {"\"game_complete\"",
                                                                "\"game_fail\""};

// The kicks go through the physics: the football tournament and the rifle rounds after it
// play the same way twice too.
TEST(DeterminismTest, OneSeedPlaysTheSameBallLevelTwice) {
  constexpr int kFootballGamesWon = 8;
  const auto [a, b] = PlayedTwice(kFootballGamesWon);
  const auto football = Through(a.analytics, kTournamentEnd);
  ASSERT_FALSE(football.empty());
  EXPECT_NE(football.back().find("FootballKicking"), std::string::npos)
      << "the football tournament was played to its end";
  EXPECT_GT(a.analytics.size(), football.size()) << "the next tournament was under way";
  ExpectSameGame(a, b);
}

// From nine wins, a bullet meets a runner's shield and the runner in one physics step of
// the fifth round. Which of them hears it first must not depend on the runs that came
// before in the same process (the second run here plays after the first).
TEST(DeterminismTest, ABulletMeetingShieldAndRunnerAtOncePlaysTheSameTwice) {
  const auto [a, b] = PlayedTwice(9);
  ASSERT_GE(a.botLines.size(), 6u) << "the first tournament was played to its end";
  ExpectSameGame(a, b);
}

}  // namespace
}  // namespace bp::test
