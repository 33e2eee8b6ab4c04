#pragma once
// The game's own scenes (RoundGame) drawn by the GL renderer into an offscreen context, with
// the camera brain moving the camera as the game's views ask. The context comes first so
// that it outlives the game's GL objects.

#include <memory>
#include <string>

#include "../support/RoundGame.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderService.h"

namespace bp::bench {

struct DrawnGame {
  std::unique_ptr<OffscreenContext> context;
  RenderService* service = nullptr;
  std::unique_ptr<RoundGame> game;

  // `options.services` is this helper's own.
  bool Start(RoundGameOptions options, PixelSize window, std::string& error) {
    context = OffscreenContext::Create(GlApi::Desktop, error);
    if (!context) return false;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create({.offscreen = true}, error);
    if (!renderer) return false;
    options.services = [&](Engine& engine) {
      engine.AddService<CameraBrain>();
      service = &engine.AddService<RenderService>(std::move(renderer), window);
    };
    game = std::make_unique<RoundGame>(options);
    return true;
  }
  ~DrawnGame() { game.reset(); }
};

}  // namespace bp::bench
