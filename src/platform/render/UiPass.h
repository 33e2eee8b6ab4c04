#pragma once
// The GL backend's UI pass: the frame's UI draw list over the finished picture, in
// screen pixels, alpha-blended, one instanced strip draw per run of quads that share a
// texture and program. Clip rectangles are cut in the shader, so they never split a run.
// The program with every feature is built up front; the others when a run first needs them.

#include <array>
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
  // Programs are kept in `cache` and read from it.
  static std::optional<UiPass> Create(std::string& error, ProgramCache cache = ProgramCache());

  // Draws into the bound framebuffer of `width` × `height` px; returns the draw calls.
  int Draw(const ui::UiDrawList& list, const text::GlyphAtlas* atlas, int width, int height);
  const UiAtlasTextures& AtlasTextures() const { return atlasTextures_; }

 private:
  UiPass(Program complete, ProgramCache cache);
  void Upload();
  void BindInstances(std::size_t first);
  void SetState();
  // The program of a run: its own, or the complete one if that cannot be built.
  Program& ProgramFor(unsigned features);

  ProgramCache cache_;
  std::array<std::optional<Program>, kUiFeatureCombinations> programs_;
  std::array<bool, kUiFeatureCombinations> failed_{};
  Program* current_ = nullptr;
  VertexArray vertexArray_;
  Buffer instanceBuffer_;
  TextureName white_;
  UiAtlasTextures atlasTextures_;
  std::vector<UiInstance> instances_;
  std::vector<UiBatch> batches_;
};

}  // namespace bp::gl
