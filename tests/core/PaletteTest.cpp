// The colour-safe palette stays readable for red-green colour blindness: under simulated
// protanopia and deuteranopia (and typical vision) every colour that carries meaning stays
// apart from the colours it is told from and from what it is seen against.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColourVision.h"
#include "core/Palette.h"

namespace Core {
namespace {

// A difference that reads at a glance, not only side by side.
constexpr float kDistinct = 20.0f;

struct Pair {
  std::string what;
  bp::Color a;
  bp::Color b;
};

bp::Color Backdrop(std::string_view name) {
  for (const auto& backdrop : Backdrops()) {
    if (backdrop.name == name) return backdrop.color;
  }
  ADD_FAILURE() << "no backdrop " << name;
  return {};
}

// What must be told apart: the ring from its lock and from the player's own marker, both
// from the sky and every ground; the switch states from each other and from the menu's
// plate; the new-item dot and the current level from the plate.
std::vector<Pair> PairsOf(const Palette& p) {
  std::vector<Pair> pairs{
      {"warning / lock", p.warning, p.warningCentre},
      {"warning / player", p.warning, p.player},
      {"switch on / off", p.switchOn, p.switchOff},
      {"switch on / plate", p.switchOn, Backdrop("plate")},
      {"switch off / plate", p.switchOff, Backdrop("plate")},
      {"new item / plate", p.newItem, Backdrop("plate")},
      {"current level / plate", p.currentLevel, Backdrop("plate")},
  };
  for (const char* ground : {"sky", "grass", "sand", "snow"}) {
    pairs.push_back({std::string("warning / ") + ground, p.warning, Backdrop(ground)});
    pairs.push_back({std::string("player / ") + ground, p.player, Backdrop(ground)});
  }
  return pairs;
}

// The pairs that fall below kDistinct for some vision.
std::vector<std::string> Confused(const Palette& palette) {
  std::vector<std::string> confused;
  for (const Pair& pair : PairsOf(palette)) {
    for (ColourVision vision :
         {ColourVision::Typical, ColourVision::Protanopia, ColourVision::Deuteranopia}) {
      const float difference = PerceivedDifference(SimulateColourVision(pair.a, vision),
                                                   SimulateColourVision(pair.b, vision));
      if (difference < kDistinct) confused.push_back(pair.what);
    }
  }
  return confused;
}

TEST(PaletteTest, TheColourSafePaletteStaysDistinctForRedGreenColourBlindness) {
  EXPECT_EQ(Confused(Palette::ColourSafe()), std::vector<std::string>{});
}

TEST(PaletteTest, TheStandardPaletteIsWhatTheSafeOneIsFor) {
  // The red warning disappears into the grass for a deuteranope: the reason for the choice.
  const auto confused = Confused(Palette::Standard());
  EXPECT_NE(std::find(confused.begin(), confused.end(), "warning / grass"), confused.end());
}

TEST(PaletteTest, TheSimulationKeepsGreysAndMergesRedWithGreen) {
  const bp::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  for (ColourVision vision : {ColourVision::Protanopia, ColourVision::Deuteranopia}) {
    EXPECT_LT(PerceivedDifference(SimulateColourVision(grey, vision), grey), 1.0f);
    const bp::Color red = bp::Color::Hex(0xD03030), green = bp::Color::Hex(0x6A8A20);
    EXPECT_GT(PerceivedDifference(red, green), 40.0f);
    EXPECT_LT(
        PerceivedDifference(SimulateColourVision(red, vision), SimulateColourVision(green, vision)),
        PerceivedDifference(red, green) / 2.0f);
  }
}

TEST(PaletteTest, TheSettingChoosesThePalette) {
  Palette::colourSafe = true;
  EXPECT_EQ(&Palette::Current(), &Palette::ColourSafe());
  Palette::colourSafe = false;
  EXPECT_EQ(&Palette::Current(), &Palette::Standard());
}

}  // namespace
}  // namespace Core
