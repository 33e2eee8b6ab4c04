/*
 * Saves linked programs as driver binaries and loads them again. Store writes a header, the
 * driver's name and the payload to a temporary file, renames it into place and then deletes files
 * it replaces; Load runs the checks of ReadChecked before giving the payload to GL. Both derive
 * the file name and the key from the same hash of driver and sources, so a change to either leads
 * to another file. The calls need a current GL context.
 */
#include "platform/render/GlProgramCache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/engine/Log.h"

namespace bp::gl {
namespace {

constexpr std::array<char, 4> kMagic = {'B', 'P', 'G', 'P'};
// ReadChecked refuses any other value, so raising this number after a change to the header has old
// files compiled and written again.
constexpr std::uint32_t kLayout = 1;

// Magic, layout, binary format, driver name length, the key of sources and driver (a file
// copied under another name is not taken for that program), payload length and checksum;
// then the driver name and the payload.
struct Header {
  // The struct is written and read as raw bytes. Four fields of 4 bytes followed by three of 8
  // make 40 bytes without padding; reordering them could add some.
  std::array<char, 4> magic = kMagic;
  std::uint32_t layout = kLayout;
  std::uint32_t format = 0;
  std::uint32_t driverLength = 0;
  std::uint64_t key = 0;
  std::uint64_t payloadLength = 0;
  std::uint64_t checksum = 0;
};

// Passing an earlier result as `hash` continues it, as if both texts were one. The cast to
// unsigned keeps bytes of 128 and above from being sign-extended into the upper bits.
std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t hash = 1469598103934665603ull) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string GlString(GLenum which) {
  const auto* text = reinterpret_cast<const char*>(glGetString(which));
  return text ? text : "";
}

bool DriverGivesBinaries() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  return formats > 0;
}

// True when errors were pending; clears them.
bool DrainErrors() {
  bool any = false;
  while (glGetError() != GL_NO_ERROR) any = true;
  return any;
}

}  // namespace

// The driver strings and the format count come from the context, so it must be current here. The
// test for an empty folder reads the member, because the parameter has been moved from by then.
ProgramCache::ProgramCache(std::filesystem::path folder)
    : folder_(std::move(folder)),
      driver_(fmt::format("{} | {} | {}", GlString(GL_VENDOR), GlString(GL_RENDERER),
                          GlString(GL_VERSION))),
      enabled_(!folder_.empty() && DriverGivesBinaries()) {}

std::uint64_t ProgramCache::KeyOf(std::string_view sources) const {
  return Fnv1a(sources, Fnv1a(driver_));
}

// The hash is padded to 16 digits, so the file names of one program are all equally long.
// RemoveOlderFiles relies on that.
std::filesystem::path ProgramCache::FileFor(std::string_view name, std::string_view sources) const {
  return folder_ / fmt::format("{}-{:016x}.bin", name, KeyOf(sources));
}

// Sets `format` only on success; otherwise the result is empty, whatever the reason.
std::optional<std::vector<char>> ProgramCache::ReadChecked(const std::filesystem::path& file,
                                                           std::uint64_t key,
                                                           GLenum& format) const {
  std::ifstream in(file, std::ios::binary);
  Header header;
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // These tests come before the buffers are allocated: a damaged length field could otherwise ask
  // for a huge block. The payload may be at most 64 MiB.
  if (header.magic != kMagic || header.layout != kLayout || header.key != key ||
      header.driverLength != driver_.size() || header.payloadLength > (64u << 20))
    return std::nullopt;
  std::string driver(header.driverLength, '\0');
  std::vector<char> payload(header.payloadLength);
  // The file must end right after the payload, so one with extra bytes is refused just like one
  // cut short.
  if (!in.read(driver.data(), static_cast<std::streamsize>(driver.size())) ||
      !in.read(payload.data(), static_cast<std::streamsize>(payload.size())) ||
      in.peek() != std::ifstream::traits_type::eof())
    return std::nullopt;
  // The name is compared in full because the key is only a hash, which two drivers could share.
  if (driver != driver_ || Fnv1a({payload.data(), payload.size()}) != header.checksum ||
      payload.empty())
    return std::nullopt;
  format = header.format;
  return payload;
}

ProgramName ProgramCache::Load(std::string_view name, std::string_view sources) {
  if (!enabled_) return {};
  const std::filesystem::path file = FileFor(name, sources);
  std::error_code missing;
  // A missing file is the normal first start and passes without a log line, unlike an unusable
  // one.
  if (!std::filesystem::exists(file, missing)) return {};
  GLenum format = 0;
  const auto payload = ReadChecked(file, KeyOf(sources), format);
  if (!payload) {
    Log::Info("Shader cache {} is unusable; compiling {} again", file.string(), name);
    return {};
  }
  // Clears errors left by earlier calls, so that the check below sees only those of loading the
  // binary.
  DrainErrors();
  ProgramName program(glCreateProgram());
  glProgramBinary(program.Id(), format, payload->data(), static_cast<GLsizei>(payload->size()));
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
  // A driver that changed without changing its name refuses the binary.
  if (DrainErrors() || linked != GL_TRUE) {
    Log::Info("The driver refused shader cache {}; compiling {} again", file.string(), name);
    return {};
  }
  ++loads_;
  return program;
}

bool ProgramCache::Store(std::string_view name, std::string_view sources, GLuint program) const {
  if (!enabled_) return false;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  // A length of 0 means that the driver offers no binary for this program.
  if (length <= 0) return false;
  std::vector<char> payload(static_cast<std::size_t>(length));
  GLenum format = 0;
  glGetProgramBinary(program, length, nullptr, &format, payload.data());
  if (DrainErrors()) return false;
  Header header;
  header.format = format;
  header.driverLength = static_cast<std::uint32_t>(driver_.size());
  header.key = KeyOf(sources);
  header.payloadLength = payload.size();
  header.checksum = Fnv1a({payload.data(), payload.size()});

  std::error_code error;
  // The result is not checked here: if the folder could not be made, the write below fails and
  // Store returns false.
  std::filesystem::create_directories(folder_, error);
  const std::filesystem::path file = FileFor(name, sources);
  // Two games on one data folder each write a file of their own, then the last rename wins.
  std::filesystem::path partial = file;
  partial += fmt::format(".{}.partial", getpid());
  {
    // The inner scope closes the file before it is renamed.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(driver_.data(), static_cast<std::streamsize>(driver_.size()));
    out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
    // Flushing pushes the buffered bytes out, so a full disk shows up here and not unnoticed in
    // the destructor.
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(partial, error);
      return false;
    }
  }
  std::filesystem::rename(partial, file, error);
  if (error) {
    std::filesystem::remove(partial, error);
    return false;
  }
  // Comes after the rename, so a failed write leaves the earlier files in place.
  RemoveOlderFiles(name, file);
  return true;
}

// Files of the same program made from other sources or for another driver are never read
// again.
void ProgramCache::RemoveOlderFiles(std::string_view name,
                                    const std::filesystem::path& kept) const {
  const std::string prefix = std::string(name) + "-";
  // Any sources give the same length, so empty ones will do. For "lit" it is 4 + 16 + 4 = 24
  // characters. The dash keeps "litScaled" files out, and the length keeps out a program whose own
  // name begins with "lit-". Temporary files do not end in ".bin" and are left alone.
  const std::size_t length = FileFor(name, "").filename().string().size();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::string file = entry.path().filename().string();
    if (file.starts_with(prefix) && file.ends_with(".bin") && file.size() == length &&
        entry.path() != kept)
      std::filesystem::remove(entry.path(), error);
  }
}

}  // namespace bp::gl
