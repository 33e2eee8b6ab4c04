#pragma once
// An RGBA8 image used as a material texture. Immutable once made; backends upload it once
// and keep it by its id. Rows are stored bottom row first, as GL samples them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace bp {

enum class TextureFilter { Point, Linear };

class Texture {
 public:
  // `rgba` holds width × height × 4 bytes.
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
          TextureFilter filter = TextureFilter::Linear);

  // A two-colour checker of `cells` × `cells` squares, sharp-edged.
  static std::shared_ptr<const Texture> Checker(Color a, Color b, int cells = 8);

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return rgba_; }
  TextureFilter Filter() const { return filter_; }
  std::uint64_t Id() const { return id_; }

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  TextureFilter filter_;
  std::uint64_t id_;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace bp
