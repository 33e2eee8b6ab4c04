/*
 * Sorts SDL events for the UI: typed text goes on as it is, and key presses go through EditKeyOf,
 * which drops those that edit nothing.
 */
#include "game/TextEditing.h"

#include <optional>

#include "platform/ui/EventSystem.h"

namespace game {
namespace {

std::optional<bp::ui::EditKey> EditKeyOf(const SDL_Keysym& key) {
  const bool control = (key.mod & KMOD_CTRL) != 0;
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return bp::ui::EditKey::Backspace;
    case SDLK_DELETE:
      return bp::ui::EditKey::Delete;
    case SDLK_LEFT:
      return bp::ui::EditKey::Left;
    case SDLK_RIGHT:
      return bp::ui::EditKey::Right;
    case SDLK_HOME:
      return bp::ui::EditKey::Home;
    case SDLK_END:
      return bp::ui::EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return bp::ui::EditKey::Submit;
    case SDLK_a:
      // Letters count only with Ctrl held, left or right. A plain "a" yields nothing here because
      // its character arrives separately as SDL_TEXTINPUT.
      return control ? std::optional(bp::ui::EditKey::SelectAll) : std::nullopt;
    case SDLK_c:
      return control ? std::optional(bp::ui::EditKey::Copy) : std::nullopt;
    case SDLK_x:
      return control ? std::optional(bp::ui::EditKey::Cut) : std::nullopt;
    case SDLK_v:
      return control ? std::optional(bp::ui::EditKey::Paste) : std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

void ForwardTextEditing(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) {
    bp::ui::Events().SendText(event.text.text);
  } else if (event.type == SDL_KEYDOWN) {
    if (const auto key = EditKeyOf(event.key.keysym)) {
      // Shift does not change which key is chosen; it travels beside it as a flag, so Shift+Left
      // is sent as Left with true.
      bp::ui::Events().SendKey(*key, (event.key.keysym.mod & KMOD_SHIFT) != 0);
    }
  }
}

}  // namespace game
