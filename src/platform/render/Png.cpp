/*
 * Checks an image's size against its pixel buffer, writes it as a four-channel PNG and logs the
 * outcome.
 */
#include "platform/render/Png.h"

#include <stb_image_write.h>

#include "platform/engine/Log.h"

namespace bp {

bool WritePng(const std::string& path, const Image& image) {
  // The buffer must hold exactly four bytes per pixel, since the writer reads that many: a 2 x 3
  // image needs 24.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    Log::Error("Screenshot not written to '{}': the image is empty", path);
    return false;
  }
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                     image.width * 4) == 0) {
    Log::Error("Screenshot not written to '{}': the file cannot be created or the disk is full",
               path);
    return false;
  }
  Log::Info("Screenshot written to '{}' ({} x {})", path, image.width, image.height);
  return true;
}

}  // namespace bp
