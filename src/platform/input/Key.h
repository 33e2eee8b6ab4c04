#pragma once
// The keys the game reads: the back key (Escape, or the phone's back button), steering
// (the arrows, or WASD) and a few for debugging. Everything else on a keyboard is ignored.

#include <cstddef>

namespace bp {

enum class Key {
  Back,
  Enter,
  Space,
  Tab,
  Backquote,
  Left,
  Right,
  Up,
  Down,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::F12) + 1;

}  // namespace bp
