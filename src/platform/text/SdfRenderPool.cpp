/*
 * Renders distance fields for a batch of glyphs on the calling thread and up to a fixed number of
 * helpers. Render deals the glyphs out in turn, runs share 0 itself, joins the threads it started,
 * then renders whatever the helpers had to leave. Threads last for one call, while each helper's
 * library and opened faces stay in the pool for the next.
 */
#include "platform/text/SdfRenderPool.h"

#include <algorithm>
#include <string>
#include <thread>

namespace bp::text {
namespace {

// A field takes milliseconds, a thread's start microseconds: even two glyphs are shared.
constexpr int kMostHelpers = 3;

}  // namespace

// Members are destroyed in reverse order, so the faces go before the library they were opened
// from.
struct SdfRenderPool::Helper {
  FreeTypeLibrary library;
  std::vector<std::unique_ptr<FreeTypeFace>> faces;  // by font id, opened on first use
  int renderSize = 0;

  // A failed open leaves the entry null, so Render marks the glyph as missed and a later request
  // tries again.
  const FreeTypeFace* Face(FontId font, std::span<const FontSource> sources) {
    const auto index = static_cast<std::size_t>(font);
    if (faces.size() <= index) faces.resize(index + 1);
    if (!faces[index] && library) {
      std::string error;
      faces[index] = FreeTypeFace::Open(library.get(), sources[index], renderSize, error);
    }
    return faces[index].get();
  }
};

SdfRenderPool::SdfRenderPool(int helpers, int renderSize, int spread) {
  for (int i = 0; i < helpers; ++i) {
    auto helper = std::make_unique<Helper>();
    helper->library = OpenFreeType(spread);
    helper->renderSize = renderSize;
    helpers_.push_back(std::move(helper));
  }
}

SdfRenderPool::~SdfRenderPool() = default;

std::vector<std::optional<SdfBitmap>> SdfRenderPool::Render(
    std::span<const Glyph> glyphs, std::span<const FontSource> sources,
    std::span<const std::unique_ptr<FreeTypeFace>> faces) {
  std::vector<std::optional<SdfBitmap>> fields(glyphs.size());
  // Which glyphs a helper could not render (its face failed to open): the caller does.
  std::vector<char> missed(glyphs.size(), 0);
  // With 5 glyphs and 2 helpers there are 3 shares: glyphs 0 and 3, 1 and 4, and 2.
  const std::size_t threads = std::clamp<std::size_t>(glyphs.size(), 1, helpers_.size() + 1);
  // Each index belongs to one share, so threads write separate elements without a lock; missed
  // holds chars because vector<bool> packs neighbours into shared bytes.
  const auto renderShare = [&](std::size_t share, const auto& faceOf) {
    for (std::size_t i = share; i < glyphs.size(); i += threads) {
      const FreeTypeFace* face = faceOf(glyphs[i].font);
      if (face) {
        fields[i] = face->RenderSdf(glyphs[i].index);
      } else {
        missed[i] = 1;
      }
    }
  };
  const auto ownFace = [&](FontId font) { return faces[static_cast<std::size_t>(font)].get(); };
  std::vector<std::thread> running;
  for (std::size_t share = 1; share < threads; ++share) {
    Helper& helper = *helpers_[share - 1];
    running.emplace_back([&, share] {
      renderShare(share, [&](FontId font) { return helper.Face(font, sources); });
    });
  }
  renderShare(0, ownFace);
  for (std::thread& thread : running) thread.join();
  // Runs after the joins, when the helpers' marks are complete and the caller's faces are idle.
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (missed[i]) fields[i] = ownFace(glyphs[i].font)->RenderSdf(glyphs[i].index);
  }
  return fields;
}

int DefaultSdfHelpers() {
#ifdef __EMSCRIPTEN__
  return 0;
#else
  // hardware_concurrency may return 0 when unknown, which the clamp turns into no helpers; 2 cores
  // give 1 and 8 give 3.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 0, kMostHelpers);
#endif
}

}  // namespace bp::text
