// The home screen at both phone sizes, through the real scenes and the real camera: its
// parts keep clear of each other, of the characters around the bottle and of a phone's
// notch and rounded corners.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ScenarioFixture.h"
#include "characters/BasePlayer.h"
#include "content/hud/HudLook.h"
#include "content/scenes/HomeScreen.h"
#include "content/scenes/MainMenuCanvas.h"
#include "gameui/ConsentBanner.h"
#include "gameui/UIManager.h"
#include "platform/engine/Find.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderService.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progress/GameDataX.h"

namespace bp::test {
namespace {

// Screen pixels, origin at the bottom left.
struct Box {
  Vec2 min{std::numeric_limits<float>::max()};
  Vec2 max{std::numeric_limits<float>::lowest()};

  void Add(Vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool Inside(const Box& outer) const {
    return min.x >= outer.min.x && min.y >= outer.min.y && max.x <= outer.max.x &&
           max.y <= outer.max.y;
  }
};

std::string Describe(const Box& box) {
  return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", box.min.x, box.min.y, box.max.x,
                     box.max.y);
}

struct Part {
  std::string name;
  Box box;
};

Box ScreenBox(const GameObject& element) {
  const ui::UiRect bounds = element.GetComponent<ui::RectTransform>()->Frame().ScreenBounds();
  Box box;
  box.Add(bounds.min);
  box.Add(bounds.max);
  return box;
}

// Where the camera sees a character: every drawn part's corners, projected.
Box SeenBox(const BasePlayer& character, const Camera& camera) {
  Box box;
  for (const MeshRenderer* part : character.Owner().GetComponentsInChildren<MeshRenderer>()) {
    if (!part->Enabled() || !part->GetMesh()) continue;
    const Bounds& local = part->GetMesh()->LocalBounds();
    const Mat4 model = part->GetTransform().LocalToWorld();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                    corner & 4 ? local.max.z : local.min.z};
      const Vec3 seen = camera.WorldToScreenPoint(Vec3(model * Vec4(at, 1.0f)));
      if (seen.z > camera.nearClip) box.Add(Vec2(seen));
    }
  }
  return box;
}

struct Case {
  const char* what;
  int gamesWon;
  int shootingMode;  // which levels are ball levels
  PixelSize screen;
  std::size_t characters;
  bool poster;
};

class HomeScreenLayoutTest : public ScenarioFixture, public ::testing::WithParamInterface<Case> {
 protected:
  HomeScreenLayoutTest()
      : ScenarioFixture(false, nullptr, std::make_shared<sdk::LocalCrossPromotion>()) {
    engine.AddService<CameraBrain>();
    engine.AddService<RenderService>(std::make_unique<NullRenderer>(), GetParam().screen);
  }

  // The menu once its group has faded in and the camera has settled on the circle; the
  // rating prompt, answered, stays away (it would hide the cross-promotion).
  void ShowTheMenu() {
    GameDataX::Statistics::SetGamesWon(GetParam().gamesWon);
    GameDataX::Set(SettingsKeys::ShootingMode, GetParam().shootingMode);
    GameDataX::Set(SettingsKeys::RateUsClicked, true);
    StartGame();
    Step(120);
  }

  std::vector<Part> MenuParts() const {
    std::vector<Part> parts;
    for (const char* name :
         {"Title", "LevelCard", "MoneyPill", "CrossPromotion", "PlayerCard", "ProgressBar"}) {
      if (const GameObject* element = FindObject(name))
        parts.push_back({name, ScreenBox(*element)});
    }
    const auto* home = FindFirst<content::scenes::HomeScreen>();
    if (home && home->playButton) parts.push_back({"Play", ScreenBox(home->playButton->Owner())});
    // Shown where the consent dialog applies, and while a consent is off; these scenes have
    // no ad network to say so.
    if (home && home->privacyButton) parts.push_back({"Privacy", ScreenBox(*home->privacyButton)});
    if (const auto* reminder = FindFirst<ConsentBanner>(true); reminder && reminder->banner) {
      parts.push_back({"ConsentBanner", ScreenBox(*reminder->banner)});
    }
    if (const auto* menu = FindFirst<content::scenes::MainMenuCanvas>()) {
      for (const auto& button : menu->sideButtons) {
        if (button && button->ActiveInHierarchy()) {
          parts.push_back({button->Name(), ScreenBox(*button)});
        }
      }
    }
    const UIManager& ui = *UIManager::Instance();
    for (const auto& [kind, poster] : ui.posters) {
      if (poster && poster->ActiveInHierarchy()) parts.push_back({"Poster", ScreenBox(*poster)});
    }
    return parts;
  }

  // The screen less the notch at the top and the rounded corners at the bottom.
  static Box SafeArea() {
    const auto* home = FindFirst<content::scenes::HomeScreen>();
    const float scale = home->Owner().GetComponent<ui::RectTransform>()->Frame().canvasScale;
    Box safe;
    safe.Add(Vec2(content::hud::kSafeSide, content::hud::kSafeBottom) * scale);
    safe.Add(Vec2(content::screens::kWidth - content::hud::kSafeSide, content::hud::kSafeTop) *
             scale);
    return safe;
  }
};

TEST_P(HomeScreenLayoutTest, MenuPartsKeepClearOfEachOtherTheCharactersAndTheEdges) {
  ShowTheMenu();
  const std::vector<Part> parts = MenuParts();
  ASSERT_EQ(parts.size(), GetParam().poster ? 16u : 15u) << "every part of the menu was found";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      EXPECT_FALSE(parts[i].box.Overlaps(parts[j].box))
          << parts[i].name << " " << Describe(parts[i].box) << " and " << parts[j].name << " "
          << Describe(parts[j].box);
    }
  }
  const Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  const std::vector<BasePlayer*> characters = FindAll<BasePlayer>();
  ASSERT_EQ(characters.size(), GetParam().characters);
  for (const Part& part : parts) {
    // Its place on the screen is the plugin's, given by the promotion's operators; the
    // circle is framed to keep clear of it.
    if (part.name != "CrossPromotion") {
      EXPECT_TRUE(part.box.Inside(SafeArea())) << part.name << " " << Describe(part.box);
    }
    for (const BasePlayer* character : characters) {
      const Box seen = SeenBox(*character, *camera);
      EXPECT_FALSE(part.box.Overlaps(seen)) << part.name << " " << Describe(part.box) << " and "
                                            << character->Owner().Name() << " " << Describe(seen);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    , HomeScreenLayoutTest,
    ::testing::Values(Case{"FirstTournamentOnThePhone", 0, 2, {1080, 2340}, 5, false},
                      Case{"FirstTournamentOnTheSmallPhone", 0, 2, {540, 1170}, 5, false},
                      Case{"PilatesOnThePhone", 2, 1, {1080, 2340}, 10, true},
                      Case{"GolfOnTheSmallPhone", 5, 1, {540, 1170}, 10, true},
                      Case{"FootballWithTenCharactersOnThePhone", 8, 2, {1080, 2340}, 10, true},
                      Case{
                          "FootballWithTenCharactersOnTheSmallPhone", 8, 2, {540, 1170}, 10, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace bp::test
