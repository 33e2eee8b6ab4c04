/*
 * Encodes an RGBA image as PNG in memory, then writes the bytes to disk in one go. Encoding first
 * means that a failed encode leaves any file already at the path untouched.
 */
#include "platform/render/Png.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/engine/AppendFile.h"
#include "platform/engine/Log.h"

namespace bp {
namespace {

// The encoder may hand over its output in several pieces, so each is appended to the string behind
// `target`.
void AppendBytes(void* target, void* data, int size) {
  static_cast<std::string*>(target)->append(static_cast<const char*>(data),
                                            static_cast<std::size_t>(size));
}

// stb's own file writer ignores a failed write or close: a full disk would pass for success.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  // Flushing here brings out errors that buffered writes would otherwise hide until the close.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                       std::fflush(file.get()) == 0;
  if (!written) error = std::strerror(errno);
  // Released first so that the smart pointer does not close it again; after a failed write, the
  // earlier error is kept.
  if (std::fclose(file.release()) != 0 && written) {
    error = std::strerror(errno);
    return false;
  }
  return written;
}

}  // namespace

bool WritePng(const std::string& path, const Image& image) {
  // The encoder reads width x height x 4 bytes, so a 2 x 2 image must hold exactly 16.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    Log::Error("Screenshot not written to '{}': the image is empty", path);
    return false;
  }
  std::string png;
  if (stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, image.rgba.data(),
                             image.width * 4) == 0) {
    Log::Error("Screenshot not written to '{}': the image cannot be encoded", path);
    return false;
  }
  std::string error;
  if (!WriteWholeFile(path, png, error)) {
    Log::Error("Screenshot not written to '{}': {}", path, error);
    return false;
  }
  Log::Info("Screenshot written to '{}' ({} x {})", path, image.width, image.height);
  return true;
}

}  // namespace bp
