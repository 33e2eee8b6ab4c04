#pragma once
// Typing on a desktop keyboard: SDL's text input and the editing keys go to the UI's
// selected text field.

#include <SDL.h>

namespace game {

void ForwardTextEditing(const SDL_Event& event);

}  // namespace game
