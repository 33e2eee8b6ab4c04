#pragma once
// Writes images as PNG files.

#include <string>

#include "platform/render/Renderer.h"

namespace bp {

// False, with an error logged that names the path, when the file cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace bp
