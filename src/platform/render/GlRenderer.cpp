/*
 * Draws a RenderFrame with GL and can read the finished picture back. Draw sizes the target,
 * uploads the instances, redraws the shadow map when needed, draws the scene at its own scale, and
 * then grades it and stretches it to the output size. DrawUi and ReadPixels work on that output
 * and do nothing unless the last attempt to prepare the target succeeded, so they belong after
 * Draw. The passes share GL state: several rely on what an earlier one set or restored, so their
 * order matters.
 */
#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "platform/render/FrameBuilder.h"
#include "platform/render/GlShaders.h"
#include "platform/render/SceneScale.h"
#include "platform/ui/UiDrawList.h"

namespace bp {
namespace {

// The sampler uniforms and the glActiveTexture calls both use these numbers and must agree. The
// post and stretch passes read their input from the main unit too.
constexpr GLint kMainTexUnit = 0;
constexpr GLint kShadowUnit = 1;

// Clip space to shadow-map texture space.
const Mat4 kClipToTexture{0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f,
                          0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f};

// Expects 4 bytes per pixel and leaves the texture bound on the active unit.
gl::TextureName Upload(int width, int height, const std::uint8_t* rgba, TextureFilter filter) {
  gl::TextureName name = gl::MakeTexture();
  glBindTexture(GL_TEXTURE_2D, name.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const bool point = filter == TextureFilter::Point;
  // Point textures get no mipmaps, so their minifying filter must not ask for any: GL treats a
  // texture with a mipmap filter but no mipmaps as incomplete. GL's default is such a filter,
  // which is why it is set in both cases.
  if (!point) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  return name;
}

// A wish of 1 or less gives 0, which stands for no multisampling. A wish of 8 where the driver
// allows 4 gives 4.
int ClampSamples(int wanted) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return wanted > 1 ? std::min(wanted, static_cast<int>(most)) : 0;
}

#ifdef __EMSCRIPTEN__
// WebGL calls itself "WebKit WebGL"; this extension names the rasteriser behind it.
EM_JS(void, UnmaskedRendererName, (char* out, int size), {
  const ext = GLctx.getExtension("WEBGL_debug_renderer_info");
  stringToUTF8(ext ? String(GLctx.getParameter(ext.UNMASKED_RENDERER_WEBGL)) : "", out, size);
});

// The buffer is static because the returned view points into it after the function has ended.
std::string_view RendererName() {
  static std::array<char, 256> name{};
  UnmaskedRendererName(name.data(), static_cast<int>(name.size()));
  return name.data();
}
#else
std::string_view RendererName() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}
#endif

// Settles how edges are smoothed and drops multisampling where the edge filter replaces it.
GlRendererOptions Settled(GlRendererOptions options) {
  // The environment variable is passed on along with the wish from the options and the driver's
  // name; when unset it counts as an empty text.
  const char* forced = std::getenv(kAntialiasingVariable);
  options.antialiasing =
      ChooseAntialiasing(options.antialiasing, RendererName(), forced ? forced : "");
  options.samples =
      options.antialiasing == Antialiasing::EdgeFilter ? 0 : ClampSamples(options.samples);
  return options;
}

}  // namespace

// Gives either a renderer with its full set of programs or null with the message in `error`. The
// context must be current, as the cache reads the driver's name from it.
std::unique_ptr<GlRenderer> GlRenderer::Create(GlRendererOptions options, std::string& error) {
  namespace s = gl::shaders;
  gl::ProgramCache cache(options.shaderCache);
  const auto build = [&](std::string_view name, std::string_view vertex, std::string_view fragment,
                         std::string_view defines = {}) {
    return gl::Program::Build(name, vertex, fragment, error, defines, &cache);
  };
  // From here each program is built only if the one before succeeded, so `error` keeps the message
  // of the first failure and a null `ui` at the end stands for any of them.
  auto lit = build("lit", s::kMeshVertex, s::kMeshFragment, "#define LIT\n");
  auto litScaled = lit ? build("litScaled", s::kMeshVertex, s::kMeshFragment,
                               "#define LIT\n#define ONE_SHADOW_TAP\n")
                       : std::nullopt;
  auto unlit = litScaled ? build("unlit", s::kMeshVertex, s::kMeshFragment) : std::nullopt;
  auto shadow = unlit ? build("shadow", s::kShadowVertex, s::kShadowFragment) : std::nullopt;
  auto sky = shadow ? build("sky", s::kFullScreenVertex, s::kSkyFragment) : std::nullopt;
  // Settled before the post program is built, since the choice of antialiasing decides that
  // program's defines.
  options = Settled(options);
  const bool edgeFilter = options.antialiasing == Antialiasing::EdgeFilter;
  auto post = sky ? build("post", s::kFullScreenVertex, s::kPostFragment,
                          edgeFilter ? "#define EDGE_FILTER\n" : "")
                  : std::nullopt;
  auto stretch = post ? build("stretch", s::kFullScreenVertex, s::kStretchFragment) : std::nullopt;
  auto ribbon = stretch ? build("ribbon", s::kRibbonVertex, s::kRibbonFragment) : std::nullopt;
  auto ui = ribbon ? gl::UiPass::Create(error, cache) : std::nullopt;
  if (!ui) return nullptr;
  // Reached only when the whole chain succeeded, so none of the optionals dereferenced here is
  // empty.
  Programs programs{std::move(*lit),     std::move(*litScaled), std::move(*unlit),
                    std::move(*shadow),  std::move(*sky),       std::move(*post),
                    std::move(*stretch), std::move(*ribbon)};
  return std::make_unique<GlRenderer>(Passkey{}, options, std::move(programs), std::move(*ui));
}

// The empty vertex array is for DrawFullScreen: core GL draws nothing without one bound, even when
// no attributes are read.
GlRenderer::GlRenderer(Passkey /*key*/, GlRendererOptions options, Programs programs, gl::UiPass ui)
    : options_(options),
      software_(IsSoftwareRenderer(RendererName())),
      programs_(std::move(programs)),
      ui_(std::move(ui)),
      emptyArray_(gl::MakeVertexArray()) {
  constexpr std::array<std::uint8_t, 4> kWhite = {255, 255, 255, 255};
  // TextureFor hands this out for batches without a texture, so the mesh shaders have a texture
  // bound in either case.
  white_ = Upload(1, 1, kWhite.data(), TextureFilter::Point);
}

void GlRenderer::Draw(const RenderFrame& frame) {
  // Reset before the early returns, so a skipped frame reports zeros and not the numbers of the
  // one before.
  stats_ = {};
  if (frame.width <= 0 || frame.height <= 0) return;
  // A frame the GPU cannot hold is skipped; the app refuses such sizes before the first one.
  const PixelSize output{frame.width, frame.height};
  // The old picture is kept only while the output size is unchanged. After a resize without a
  // camera, the scene is cleared to the background instead.
  const bool holding = !frame.hasCamera && heldView_ && heldView_->output == output;
  // A held view keeps the size it was drawn at, whatever the scene scale does meanwhile.
  const PixelSize scene = holding ? heldView_->scene : ScaledSize(output, frame.sceneScale);
  drewFrame_ = target_.Ensure(scene, output, options_.samples, options_.offscreen);
  if (!drewFrame_) return;
  // Lists the first instance of each batch in the shared buffer: the scene batches first, the
  // shadow batches after them.
  const std::vector<std::size_t> firsts =
      geometry_.UploadInstances(frame.batches, frame.shadowBatches);
  // Runs even when there are no shadows, because DrawBatches and SetLighting read the map's
  // texture and size regardless.
  const bool newMap = EnsureShadowMap(frame.sun.mapSize);
  const bool shadows = frame.hasCamera && frame.sun.enabled && frame.sun.shadowStrength > 0.0f;
  // The map is redrawn only when the cache asks for it or when it was just made and is still
  // empty. NeedsRedraw stands first so that it is called even when the map is new.
  if (shadows && (shadowCache_.NeedsRedraw(frame) || newMap)) {
    DrawShadows(frame, firsts);
    stats_.shadowMapDrawn = true;
  }

  glBindFramebuffer(GL_FRAMEBUFFER, target_.DrawFramebuffer());
  glViewport(0, 0, scene.width, scene.height);
  // While a view is held, the scene target is neither cleared nor drawn into, so the last picture
  // stays in it.
  if (!holding) Clear(frame);
  if (frame.hasCamera) {
    // Opaque meshes fill the depth buffer first, the sky then takes the pixels left over, and
    // transparent meshes and ribbons blend over both.
    DrawBatches(frame, firsts, false);
    DrawSky(frame);
    DrawBatches(frame, firsts, true);
    DrawRibbons(frame);
    heldView_ = HeldView{scene, output};
  }
  target_.Resolve();
  // Runs for a held view as well, so a change of grading still shows on the standing picture.
  DrawPost(frame, scene);
  DrawStretch();
  geometry_.EndFrame();
  stats_.batches = static_cast<int>(frame.batches.size());
}

// Prepares the target at full scale, scene and output alike, and reports whether that worked.
bool GlRenderer::CanDraw(PixelSize size) {
  return target_.Ensure(size, size, options_.samples, options_.offscreen);
}

// Draws straight into the output at its full size, so the scene's scale, grading and edge filter
// do not touch the UI. Its draw calls are added to those Draw has counted.
void GlRenderer::DrawUi(const ui::UiDrawList& list, const text::GlyphAtlas* atlas) {
  if (!drewFrame_) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target_.OutputFramebuffer());
  glViewport(0, 0, target_.Width(), target_.Height());
  stats_.drawCalls += ui_.Draw(list, atlas, target_.Width(), target_.Height());
  stats_.uiQuads = static_cast<int>(list.quads.size());
}

// True when a map was made, on the first call or after a change of size. Its contents are
// undefined until DrawShadows has run.
bool GlRenderer::EnsureShadowMap(int size) {
  if (shadowMap_ && shadowMap_->Size() == size) return false;
  shadowMap_.emplace(size);
  return true;
}

void GlRenderer::DrawShadows(const RenderFrame& frame, const std::vector<std::size_t>& firsts) {
  glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->Framebuffer());
  glViewport(0, 0, shadowMap_->Size(), shadowMap_->Size());
  glEnable(GL_DEPTH_TEST);
  // glClear leaves depth untouched while depth writes are off, so this has to come before it.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Back faces into the map: lit faces then never shadow themselves.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_FRONT);
  programs_.shadow.Use();
  programs_.shadow.Set("uViewProjection", frame.sun.shadowViewProjection);
  const std::int64_t before = stats_.triangles;
  for (std::size_t i = 0; i < frame.shadowBatches.size(); ++i) {
    // Shadow batches follow the scene batches in `firsts`: with 3 scene batches, shadow batch 0
    // starts at firsts[3].
    DrawBatch(frame.shadowBatches[i], firsts[frame.batches.size() + i]);
  }
  // DrawBatch adds to the common triangle count, so the difference is this pass's share; the total
  // still includes it.
  stats_.shadowTriangles = stats_.triangles - before;
  // DrawBatches turns culling on without choosing a side, so the back must be selected again here.
  glCullFace(GL_BACK);
}

void GlRenderer::Clear(const RenderFrame& frame) {
  const Color clear = frame.view.background;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  // The colour and depth are cleared together, and depth only where writing it is allowed.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// After the opaque batches, on the far plane: only the pixels nothing covers pay for it.
void GlRenderer::DrawSky(const RenderFrame& frame) {
  if (frame.view.clear != CameraClear::Sky) return;
  glEnable(GL_DEPTH_TEST);
  // The sky lies at the same depth the buffer was cleared to, so GL_LESS would reject it
  // everywhere. DrawBatches sets its own comparison again afterwards.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  programs_.sky.Use();
  // The inverse takes a screen position back into the world, which together with the eye gives a
  // pixel's viewing direction.
  programs_.sky.Set("uInverseViewProjection",
                    glm::inverse(frame.view.projection * frame.view.view));
  programs_.sky.Set("uEye", frame.view.position);
  programs_.sky.Set("uTop", frame.environment.skyTop.Rgb());
  programs_.sky.Set("uHorizon", frame.environment.skyHorizon.Rgb());
  programs_.sky.Set("uBottom", frame.environment.skyBottom.Rgb());
  DrawFullScreen();
  glDepthMask(GL_TRUE);
}

// The program must already be in use. It serves the lit and unlit programs alike; a uniform that
// one of them lacks is ignored.
void GlRenderer::SetLighting(gl::Program& program, const RenderFrame& frame) {
  const RenderSettings& env = frame.environment;
  const bool shadows = frame.sun.enabled && frame.sun.shadowStrength > 0.0f;
  program.Set("uViewProjection", frame.view.projection * frame.view.view);
  // Takes a world position straight to the map's texture space, where the range -1 to 1 has become
  // 0 to 1.
  program.Set("uShadowMatrix", kClipToTexture * frame.sun.shadowViewProjection);
  program.Set("uSunDirection", frame.sun.direction);
  program.Set("uSunColor",
              frame.sun.enabled ? frame.sun.color.Rgb() * frame.sun.intensity : Vec3{0.0f});
  program.Set("uShadowStrength", shadows ? frame.sun.shadowStrength : 0.0f);
  program.Set("uShadowTexel", 1.0f / static_cast<float>(shadowMap_->Size()));
  program.Set("uAmbientSky", env.ambientSky.Rgb());
  program.Set("uAmbientGround", env.ambientGround.Rgb());
  // Fog uses the sky's horizon colour, so distant meshes fade towards the same tone as the sky
  // behind them.
  program.Set("uFogColor", env.skyHorizon.Rgb());
  program.Set("uFogRange", Vec2{env.fogStart, env.fogEnd});
  program.Set("uEye", frame.view.position);
  program.Set("uMainTex", kMainTexUnit);
  program.Set("uShadowMap", kShadowUnit);
}

// Called twice a frame, for opaque and then for transparent batches. Within a call the lit batches
// are drawn before the unlit ones, so each program is bound once.
void GlRenderer::DrawBatches(const RenderFrame& frame, const std::vector<std::size_t>& firsts,
                             bool transparent) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  // Transparent instances are tested against depth but do not write it, so one does not hide
  // another behind it.
  glDepthMask(transparent ? GL_FALSE : GL_TRUE);
  if (transparent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowMap_->DepthTexture());
  // A scene drawn below full scale uses the variant built with ONE_SHADOW_TAP.
  gl::Program& lit = frame.sceneScale < 1.0f ? programs_.litScaled : programs_.lit;
  for (gl::Program* program : {&lit, &programs_.unlit}) {
    program->Use();
    SetLighting(*program, frame);
    const ShaderKind kind = program == &lit ? ShaderKind::Lit : ShaderKind::Unlit;
    for (std::size_t i = 0; i < frame.batches.size(); ++i) {
      const auto& batch = frame.batches[i];
      if (batch.shader != kind || batch.transparent != transparent) continue;
      // Must precede TextureFor: a first use uploads the texture and binds it on the active unit,
      // which would otherwise replace the shadow map.
      glActiveTexture(GL_TEXTURE0 + kMainTexUnit);
      glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture));
      DrawBatch(batch, firsts[i]);
    }
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawBatch(const bp::DrawBatch& batch, std::size_t first) {
  if (batch.instances.empty() || !batch.mesh) return;
  gl::GpuMesh& mesh = geometry_.MeshFor(*batch.mesh);
  glBindVertexArray(mesh.vertexArray.Id());
  // The instance attributes belong to the bound vertex array, so the mesh's array has to be bound
  // first.
  geometry_.BindInstances(first);
  const auto count = static_cast<GLsizei>(batch.instances.size());
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
  ++stats_.drawCalls;
  stats_.instances += count;
  // A mesh of 36 indices drawn 10 times counts as 12 * 10 = 120 triangles.
  stats_.triangles += static_cast<std::int64_t>(mesh.indexCount / 3) * count;
}

void GlRenderer::DrawRibbons(const RenderFrame& frame) {
  if (frame.ribbons.Empty()) return;
  // Ribbons are flat strips, so they are drawn from both sides. They test depth without writing
  // it, as transparent meshes do.
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  programs_.ribbon.Use();
  programs_.ribbon.Set("uViewProjection", frame.view.projection * frame.view.view);
  // The upload also binds the ribbons' vertex array, which the draw call below needs.
  const GLsizei count = geometry_.UploadRibbons(frame.ribbons);
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

// Works at the scene's size, before any stretching. It switches off depth testing and culling for
// itself and for DrawStretch, which does not set them.
void GlRenderer::DrawPost(const RenderFrame& frame, PixelSize scene) {
  glBindFramebuffer(GL_FRAMEBUFFER, target_.PostFramebuffer());
  glViewport(0, 0, scene.width, scene.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  programs_.post.Use();
  const ColorAdjustments& grading = frame.grading;
  programs_.post.Set("uScene", kMainTexUnit);
  programs_.post.Set("uSaturation", std::clamp(grading.saturation, -100.0f, 100.0f));
  programs_.post.Set("uContrast", std::clamp(grading.contrast, -100.0f, 100.0f));
  programs_.post.Set("uExposure", grading.postExposure);
  programs_.post.Set("uFilter", grading.colorFilter.Rgb());
  // The size of one scene pixel in texture coordinates: for a width of 1280, x is 1 / 1280.
  if (options_.antialiasing == Antialiasing::EdgeFilter)
    programs_.post.Set("uTexel", Vec2{1.0f / static_cast<float>(scene.width),
                                      1.0f / static_cast<float>(scene.height)});
  glActiveTexture(GL_TEXTURE0 + kMainTexUnit);
  glBindTexture(GL_TEXTURE_2D, target_.SceneTexture());
  DrawFullScreen();
}

void GlRenderer::DrawStretch() {
  if (!target_.Stretched()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, target_.OutputFramebuffer());
  glViewport(0, 0, target_.Width(), target_.Height());
  programs_.stretch.Use();
  programs_.stretch.Set("uPicture", kMainTexUnit);
  glActiveTexture(GL_TEXTURE0 + kMainTexUnit);
  glBindTexture(GL_TEXTURE_2D, target_.GradedTexture());
  DrawFullScreen();
}

void GlRenderer::DrawFullScreen() {
  glBindVertexArray(emptyArray_.Id());
  // Three vertices form a single triangle that covers the screen. No buffers are bound, so the
  // vertex shader has to work out the positions by itself.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
  glBindVertexArray(0);
}

// Uploads a texture when its Id is first seen and reuses it from then on, so pixels changed later
// under the same Id are not picked up. The upload changes the binding of the active unit.
GLuint GlRenderer::TextureFor(const Texture* texture) {
  if (!texture) return white_.Id();
  auto [it, added] = textures_.try_emplace(texture->Id());
  if (added)
    it->second =
        Upload(texture->Width(), texture->Height(), texture->Pixels().data(), texture->Filter());
  return it->second.Id();
}

// Reads the output framebuffer, so the UI is included if DrawUi has run. When no frame was drawn,
// `image` is left as it was.
bool GlRenderer::ReadPixels(Image& image) {
  if (!drewFrame_) return false;
  image.width = target_.Width();
  image.height = target_.Height();
  const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target_.OutputFramebuffer());
  // Rows follow each other without padding, as `rowBytes` assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  // GL delivers the bottom row first, while the image starts at the top. With a height of 4, row 0
  // of the image is copied from row 3 of the buffer.
  for (int y = 0; y < image.height; ++y) {
    const auto from =
        bottomUp.begin() +
        static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(image.height - 1 - y));
    std::copy_n(
        from, rowBytes,
        image.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y)));
  }
  return true;
}

}  // namespace bp
