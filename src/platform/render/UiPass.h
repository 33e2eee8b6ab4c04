#pragma once
// The GL backend's UI pass: the frame's UI draw list over the finished picture, in
// screen pixels, alpha-blended, one instanced strip draw per run of quads that share a
// texture. Clip rectangles are cut in the shader, so they never split a run.

#include <optional>
#include <string>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/UiAtlasTextures.h"
#include "platform/render/UiBatches.h"

namespace bp::gl {

class UiPass {
 public:
  // Null, with the compiler's log in `error`, when the shader does not build.
  static std::optional<UiPass> Create(std::string& error);

  // Draws into the bound framebuffer of `width` × `height` px; returns the draw calls.
  int Draw(const ui::UiDrawList& list, const text::GlyphAtlas* atlas, int width, int height);
  const UiAtlasTextures& AtlasTextures() const { return atlasTextures_; }

 private:
  explicit UiPass(Program program);
  void Upload();
  void BindInstances(std::size_t first);
  void SetState(int width, int height);

  Program program_;
  VertexArray vertexArray_;
  Buffer instanceBuffer_;
  TextureName white_;
  UiAtlasTextures atlasTextures_;
  std::vector<UiInstance> instances_;
  std::vector<UiBatch> batches_;
};

}  // namespace bp::gl
