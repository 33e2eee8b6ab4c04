#pragma once
// The GL 3.3 core / GLES 3.0 backend. It draws with whatever context is current when it
// is made and used (an SDL window's, or an offscreen EGL one), in passes: the sun's shadow
// map, the clear colour, opaque batches, the sky behind them, transparent batches, ribbons, then
// the colour-grading pass into the window or the offscreen output (at the frame's scene scale,
// then stretched to it), and last the UI over it at full size. Each batch is one instanced draw
// call. The shadow map is kept while its casters and the sun hold
// still.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/Antialiasing.h"
#include "platform/render/Camera.h"
#include "platform/render/GlGeometry.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTargets.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShadowCache.h"
#include "platform/render/UiPass.h"

namespace bp {

struct GlRendererOptions {
  // Draw into an offscreen output instead of the window's framebuffer.
  bool offscreen = false;
  // Multisampling of the scene (clamped to what the driver offers; 0 or 1 turns it off).
  int samples = 4;
  // Made definite by Create, from the renderer and the environment.
  Antialiasing antialiasing = Antialiasing::Auto;
  // Where linked programs are kept between runs (see GlProgramCache.h); empty: nowhere.
  std::filesystem::path shaderCache{};
};

class GlRenderer final : public Renderer {
 public:
  // Null, with the reason in `error`, when the current context cannot run our shaders.
  static std::unique_ptr<GlRenderer> Create(GlRendererOptions options, std::string& error);

  std::string_view Name() const override { return "gl"; }
  bool DrawsFrames() const override { return true; }
  void Draw(const RenderFrame& frame) override;
  void DrawUi(const ui::UiDrawList& list, const text::GlyphAtlas* atlas) override;
  RenderStats LastStats() const override { return stats_; }
  bool ReadPixels(Image& image) override;
  void Finish() override { glFinish(); }

 private:
  // Only Create makes one.
  struct Passkey {
    explicit Passkey() = default;
  };
  struct Programs {
    gl::Program lit;
    gl::Program litScaled;  // for a scene drawn smaller: one shadow tap
    gl::Program unlit;
    gl::Program shadow;
    gl::Program sky;
    gl::Program post;
    gl::Program stretch;
    gl::Program ribbon;
  };

 public:
  GlRenderer(Passkey, GlRendererOptions options, Programs programs, gl::UiPass ui);
  // Makes the frame surfaces for frames of this size; false when the GPU cannot.
  bool CanDraw(PixelSize size);
  // How this renderer smooths edges: never Auto.
  Antialiasing Smoothing() const { return options_.antialiasing; }
  // Whether the context is one of Mesa's CPU rasterisers.
  bool IsSoftware() const { return software_; }
  // Glyph-atlas pages sent to the GPU so far.
  int UiAtlasUploads() const { return ui_.AtlasTextures().Uploads(); }

 private:
  // Whether the map was made anew for the frame's size.
  bool EnsureShadowMap(int size);
  void DrawShadows(const RenderFrame& frame, const std::vector<std::size_t>& firsts);
  void Clear(const RenderFrame& frame);
  void DrawSky(const RenderFrame& frame);
  void DrawBatches(const RenderFrame& frame, const std::vector<std::size_t>& firsts,
                   bool transparent);
  void DrawRibbons(const RenderFrame& frame);
  void DrawPost(const RenderFrame& frame, PixelSize scene);
  void DrawStretch();
  void DrawFullScreen();
  void SetLighting(gl::Program& program, const RenderFrame& frame);
  void DrawBatch(const DrawBatch& batch, std::size_t first);
  GLuint TextureFor(const Texture* texture);

  GlRendererOptions options_;
  bool software_;
  Programs programs_;
  gl::UiPass ui_;
  gl::Geometry geometry_;
  gl::SceneTarget target_;
  std::optional<gl::ShadowMap> shadowMap_;
  ShadowCache shadowCache_;
  gl::VertexArray emptyArray_;
  gl::TextureName white_;
  std::unordered_map<std::uint64_t, gl::TextureName> textures_;
  RenderStats stats_;
  bool drewFrame_ = false;
  // The last scene drawn through a camera; a frame without one (a scene reloading, a view
  // held behind a panel) shows that scene again rather than a bare clear.
  struct HeldView {
    PixelSize scene;
    PixelSize output;
  };
  std::optional<HeldView> heldView_;
};

}  // namespace bp
