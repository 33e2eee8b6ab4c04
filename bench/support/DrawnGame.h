#pragma once
// The game's own scenes (RoundGame) drawn by the GL renderer into an offscreen context, with
// the camera brain that the game's views move. The context comes first so that it outlives
// the game's GL objects.

#include <memory>
#include <string>

#include "RoundGame.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/RenderService.h"

namespace bp::bench {

struct DrawnGame {
  std::unique_ptr<OffscreenContext> context;
  RenderService* service = nullptr;
  std::unique_ptr<RoundGame> game;

  // False, with the reason in `error`, when no context or renderer can be made.
  bool Start(RoundGameOptions options, PixelSize size, std::string& error) {
    context = OffscreenContext::Create(GlApi::Desktop, error);
    if (!context) return false;
    renderer_ = GlRenderer::Create({.offscreen = true}, error);
    if (!renderer_) return false;
    options.services = [this, size](Engine& engine) {
      engine.AddService<CameraBrain>();
      service = &engine.AddService<RenderService>(std::move(renderer_), size);
    };
    game = std::make_unique<RoundGame>(options);
    return true;
  }
  ~DrawnGame() { game.reset(); }

 private:
  std::unique_ptr<GlRenderer> renderer_;  // until the game's engine takes it
};

}  // namespace bp::bench
