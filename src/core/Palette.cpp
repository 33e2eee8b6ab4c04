#include "core/Palette.h"

namespace Core {

const Palette& Palette::Standard() {
  static const Palette palette{
      .warning = bp::Color::Hex(0xFF4D5A),
      .warningCentre = bp::Color::Hex(0xFFE066),
      .player = bp::Color::Hex(0x3DDC97),
      .switchOn = {0.765f, 0.91f, 0.2f, 1.0f},
      .switchOff = {0.321f, 0.545f, 0.882f, 1.0f},
      .newItem = bp::Color::Hex(0xFF3B30),
      .currentLevel = bp::Color::Hex(0xC2F152),
  };
  return palette;
}

// Vermilion, yellow and blue keep apart in hue and in lightness for every reader; the
// switch's off state is a light grey, so on and off differ in lightness too.
const Palette& Palette::ColourSafe() {
  static const Palette palette{
      .warning = bp::Color::Hex(0xD55E00),
      .warningCentre = bp::Color::Hex(0xF0E442),
      .player = bp::Color::Hex(0x0072B2),
      .switchOn = bp::Color::Hex(0xF0E442),
      .switchOff = bp::Color::Hex(0x9AA5B8),
      .newItem = bp::Color::Hex(0xE69F00),
      .currentLevel = bp::Color::Hex(0xF0E442),
  };
  return palette;
}

const Palette& Palette::Current() {
  return colourSafe ? ColourSafe() : Standard();
}

std::array<Backdrop, 5> Backdrops() {
  return {{{"sky", bp::Color::Hex(0x8ECAE6)},
           {"grass", bp::Color::Hex(0x6BBF59)},
           {"sand", bp::Color::Hex(0xE9D8A6)},
           {"snow", bp::Color::Hex(0xF1F5F9)},
           {"plate", bp::Color::Hex(0x2B2D42)}}};
}

}  // namespace Core
