/*
 * Turns one frame's UI draw list into instanced GL draws. Draw has the quads sorted into instances
 * and runs, uploads all instances at once, then picks a program, a texture and a buffer offset for
 * each run. The steps depend on GL bindings left by the ones before: SetState binds the vertex
 * array and Upload the instance buffer that BindInstances then relies on. A GL context must be
 * current throughout, construction included.
 */
#include "platform/render/UiPass.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>

#include "platform/engine/Log.h"
#include "platform/render/UiShaders.h"
#include "platform/text/GlyphAtlas.h"

namespace bp::gl {
namespace {

constexpr GLint kTextureUnit = 0;

struct Attribute {
  GLint size;
  std::size_t offset;
};

// The index here is the attribute's location in kUiVertex, so order and sizes must match the
// layout there. A new UiInstance field needs an entry in both.
constexpr std::array kAttributes{
    Attribute{4, offsetof(UiInstance, corners01)}, Attribute{4, offsetof(UiInstance, corners32)},
    Attribute{4, offsetof(UiInstance, uv)},        Attribute{4, offsetof(UiInstance, color)},
    Attribute{4, offsetof(UiInstance, clip)},      Attribute{4, offsetof(UiInstance, shape)},
    Attribute{4, offsetof(UiInstance, fill)},      Attribute{2, offsetof(UiInstance, look)},
};

const void* Offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT: GL takes buffer offsets as pointers
}

// One white texel for runs that sample nothing. The filters must be set: GL's default minifying
// filter expects mipmaps, and with level 0 alone the texture would be incomplete.
TextureName WhiteTexture() {
  constexpr std::array<std::uint8_t, 4> kWhite = {255, 255, 255, 255};
  TextureName texture = MakeTexture();
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, kWhite.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}

// Each feature bit becomes a define placed with the shared source: features 5 (1 + 4) builds "ui5"
// with SHAPES and FILLS.
std::optional<Program> BuildProgram(unsigned features, ProgramCache& cache, std::string& error) {
  std::string defines;
  if (features & kUiShapes) defines += "#define SHAPES\n";
  if (features & kUiGlyphs) defines += "#define GLYPHS\n";
  if (features & kUiFills) defines += "#define FILLS\n";
  return Program::Build(fmt::format("ui{}", features), shaders::kUiVertex, shaders::kUiFragment,
                        error, defines, &cache);
}

// All three bits set, 7: also the last index of programs_.
constexpr unsigned kComplete = kUiFeatureCombinations - 1;

}  // namespace

std::optional<UiPass> UiPass::Create(std::string& error, ProgramCache cache) {
  auto program = BuildProgram(kComplete, cache, error);
  if (!program) return std::nullopt;
  return UiPass(std::move(*program), std::move(cache));
}

UiPass::UiPass(Program complete, ProgramCache cache)
    : cache_(std::move(cache)),
      vertexArray_(MakeVertexArray()),
      instanceBuffer_(MakeBuffer()),
      white_(WhiteTexture()) {
  // ProgramFor dereferences this slot without a check, so it must be filled before any draw.
  programs_[kComplete] = std::move(complete);
  glBindVertexArray(vertexArray_.Id());
  for (GLuint index = 0; index < kAttributes.size(); ++index) {
    glEnableVertexAttribArray(index);
    // Advances once per instance, so all four strip vertices read the same UiInstance. The
    // pointers themselves wait for BindInstances.
    glVertexAttribDivisor(index, 1);
  }
  glBindVertexArray(0);
}

int UiPass::Draw(const ui::UiDrawList& list, const text::GlyphAtlas* atlas, int width, int height) {
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  if (atlas) atlasTextures_.Sync(*atlas);
  BuildUiBatches(list, atlas ? atlas->PageCount() : 0, instances_, batches_);
  if (instances_.empty()) return 0;
  SetState();
  Upload();
  // Forgotten each frame, as other code may have bound its own program since and the screen size
  // may have changed. Within the frame, runs that fall back to the complete program share its
  // address and skip the setup.
  current_ = nullptr;
  for (const UiBatch& batch : batches_) {
    Program& program = ProgramFor(batch.features);
    if (&program != current_) {
      current_ = &program;
      program.Use();
      program.Set("uScreen", Vec2(static_cast<float>(width), static_cast<float>(height)));
      program.Set("uTexture", kTextureUnit);
    }
    const GLuint texture =
        batch.atlasPage >= 0 ? atlasTextures_.Page(batch.atlasPage) : white_.Id();
    glBindTexture(GL_TEXTURE_2D, texture);
    BindInstances(batch.first);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
  }
  // Depth testing and culling stay off for whatever draws next.
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return static_cast<int>(batches_.size());
}

void UiPass::SetState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Alpha 0.5 over an opaque pixel gives 0.5 + 1 × 0.5 = 1; weighting source alpha by itself would
  // leave 0.75.
  glEnable(GL_BLEND);
  // Alpha accumulates as coverage, so the picture stays opaque for screenshots.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_.Id());
}

// `features` indexes both arrays, so it must stay below kUiFeatureCombinations. A failed build is
// remembered, so it is tried and logged once, not every frame.
Program& UiPass::ProgramFor(unsigned features) {
  std::optional<Program>& program = programs_[features];
  if (!program && !failed_[features]) {
    std::string error;
    program = BuildProgram(features, cache_, error);
    // A part of the complete program that does not build alone is a driver's fault; the
    // complete one draws the same, only slower.
    failed_[features] = !program;
    if (!program) Log::Warning("UI shading program {} did not build: {}", features, error);
  }
  return program ? *program : *programs_[kComplete];
}

void UiPass::Upload() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
  // Orphaned each frame so the driver need not wait for the last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(UiInstance)),
               instances_.data(), GL_STREAM_DRAW);
}

// Moves the attribute pointers to the run's first instance, since GL 3.3 and ES 3.0 have no draw
// call with a base instance. With tightly packed floats an instance takes 120 bytes, so a run with
// first = 3 reads its colour from byte 360 + 48 = 408.
void UiPass::BindInstances(std::size_t first) {
  const std::size_t base = first * sizeof(UiInstance);
  constexpr auto stride = static_cast<GLsizei>(sizeof(UiInstance));
  for (GLuint index = 0; index < kAttributes.size(); ++index) {
    const Attribute& attribute = kAttributes[index];
    glVertexAttribPointer(index, attribute.size, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + attribute.offset));
  }
}

}  // namespace bp::gl
