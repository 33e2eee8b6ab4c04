#pragma once
// The colours that carry meaning: the warning of a coming shot, the main player's own
// marker and highlight, the settings switches, the markers of something new and the
// current level. Two sets: the standard one, and one chosen from hues that stay apart for
// readers who confuse red and green (checked by simulating protanopia and deuteranopia).
// Which one is current is the player's setting; the scene builders read it when they build.

#include <array>
#include <string_view>

#include "platform/render/Color.h"

namespace Core {

struct Palette {
  bp::Color warning;        // the target indicator's ring and arrows
  bp::Color warningCentre;  // the lock inside the ring
  bp::Color player;         // the main player's marker and his name's highlight
  bp::Color switchOn;
  bp::Color switchOff;
  bp::Color newItem;       // the dot over an entry with something new
  bp::Color currentLevel;  // the progress bar's slot of the coming level

  static const Palette& Standard();
  static const Palette& ColourSafe();
  // The set the player chose.
  static const Palette& Current();
  static inline bool colourSafe = false;
};

// What the meaningful colours are seen against: the maps' sky and grounds and the dark
// plate behind the menu's switches and markers.
struct Backdrop {
  std::string_view name;
  bp::Color color;
};
std::array<Backdrop, 5> Backdrops();

}  // namespace Core
