#pragma once
// CPU-side pages of 8-bit signed-distance values that glyphs are packed into, shelf by
// shelf. A renderer uploads a page whenever its version has moved on since the last
// upload; nothing here touches the GPU.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bp::text {

struct AtlasRegion {
  int page = 0;
  int x = 0;  // texels from the page's top-left corner
  int y = 0;
  int width = 0;
  int height = 0;
};

// Normalised texture coordinates; v grows downwards, as the rows are stored.
struct UvRect {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 0.0f;
  float v1 = 0.0f;
};

// Where a renderer samples: a page and a rectangle on it.
struct AtlasPatch {
  int page = 0;
  UvRect uv;
};

struct AtlasPage {
  std::vector<std::uint8_t> pixels;  // size × size, one byte per texel, rows top first
  std::uint64_t version = 0;         // bumped on every change
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024, int maxPages = 8);

  // Copies a width × height block (rows `pitch` bytes apart) into free space. Empty when
  // every page is full or the block is larger than a page.
  std::optional<AtlasRegion> Add(int width, int height, std::span<const std::uint8_t> pixels,
                                 int pitch);

  int PageSize() const { return pageSize_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const AtlasPage& Page(int index) const;
  UvRect Uv(const AtlasRegion& region) const;

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };
  struct PageSpace {
    std::vector<Shelf> shelves;
    int usedHeight = 0;
  };

  std::optional<AtlasRegion> Reserve(int width, int height);
  std::optional<AtlasRegion> ReserveOnPage(int page, int width, int height);
  void AddPage();

  int pageSize_;
  int maxPages_;
  std::vector<AtlasPage> pages_;
  std::vector<PageSpace> space_;
};

}  // namespace bp::text
