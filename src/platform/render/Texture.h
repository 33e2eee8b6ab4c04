#pragma once
// An RGBA8 image used as a material texture. Immutable once made; backends upload it once
// and keep it by its id. Rows are stored bottom row first, as GL samples them.
//
// A texture may instead be a region of another (an atlas): it has no pixels of its own,
// and everything drawn with any region of one atlas shares that atlas's batch.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Color.h"

namespace bp {

enum class TextureFilter { Point, Linear };

class Texture {
 public:
  // `rgba` holds width × height × 4 bytes.
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
          TextureFilter filter = TextureFilter::Linear);

  // The texels of `atlas` from (x, y), `width` × `height` of them, bottom row first.
  Texture(std::string name, std::shared_ptr<const Texture> atlas, int x, int y, int width,
          int height);

  // A two-colour checker of `cells` × `cells` squares, sharp-edged.
  static std::shared_ptr<const Texture> Checker(Color a, Color b, int cells = 8);

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Empty for a region: its pixels are its atlas's.
  const std::vector<std::uint8_t>& Pixels() const { return rgba_; }
  TextureFilter Filter() const { return filter_; }
  std::uint64_t Id() const { return id_; }

  // What is uploaded and sampled: the atlas of a region, else the texture itself.
  const Texture& Source() const { return atlas_ ? *atlas_ : *this; }
  // Where the texture lies in Source(), in texture coordinates: offset (x, y), size (z, w).
  Vec4 UvRect() const { return uvRect_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  TextureFilter filter_;
  std::uint64_t id_;
  std::shared_ptr<const Texture> atlas_;
  Vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace bp
