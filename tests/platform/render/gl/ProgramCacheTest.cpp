/*
 * Checks that a built GL program is kept as a file, loaded from it by a later cache, and compiled
 * afresh when that file is damaged or the folder is of no use. The tests build one small program
 * through short-lived caches, draw with it, and read Loads() to tell a load from a compile. The
 * folder on disk is what one cache passes to the next, so their order matters.
 */
#include "platform/render/GlProgramCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/GlProgram.h"
#include "support/GlFixture.h"

namespace bp::test {
namespace {

// Needs no vertex buffer: ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the whole viewport.
constexpr std::string_view kVertex = R"(
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";
constexpr std::string_view kFragment = R"(
uniform vec4 uTint;
layout(location = 0) out vec4 oColor;
void main() { oColor = uTint; }
)";

std::vector<char> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before the
// next cache opens the file.
void WriteAll(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The context holder comes first among the bases, so the GL context is there before the test part
// is constructed and outlives it.
class ProgramCacheTest : public OffscreenContextHolder, public ::testing::Test {
 protected:
  void SetUp() override {
    if (!context) GTEST_SKIP() << contextError;
    folder =
        std::filesystem::temp_directory_path() /
        ("bp-program-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
  }
  // Also removes a plain file at that path, which one test puts there.
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Builds the probe through `cache` and checks that it draws its tint.
  void BuildAndDraw(gl::ProgramCache& cache) {
    std::string error;
    auto program = gl::Program::Build("probe", kVertex, kFragment, error, {}, &cache);
    ASSERT_TRUE(program.has_value()) << error;
    gl::Framebuffer framebuffer = gl::MakeFramebuffer();
    gl::Renderbuffer color = gl::MakeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, color.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 4, 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.Id());
    glViewport(0, 0, 4, 4);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Black differs from the tint in red and green, so a program that draws nothing fails the
    // checks below.
    glClear(GL_COLOR_BUFFER_BIT);
    // A core profile draws only with a vertex array bound, even one without attributes.
    gl::VertexArray empty = gl::MakeVertexArray();
    glBindVertexArray(empty.Id());
    program->Use();
    glUniform4f(program->Uniform("uTint"), 1.0f, 0.5f, 0.0f, 1.0f);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_EQ(pixel[0], 255);
    // 0.5 x 255 is 127.5, which may be stored as 127 or 128.
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 0);
  }

  // The probe's file, made by a first build.
  std::filesystem::path KeptFile() {
    gl::ProgramCache first(folder);
    if (!first.Enabled()) return {};
    BuildAndDraw(first);
    std::filesystem::path file;
    // Read while the first cache is still alive, so the file must be written by the build itself.
    // With no file the path stays empty, and callers skip.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) file = entry.path();
    return file;
  }

  std::filesystem::path folder;
};

TEST_F(ProgramCacheTest, AProgramIsKeptOnceAndLoadedAfterwards) {
  const std::filesystem::path file = KeptFile();
  if (file.empty()) GTEST_SKIP() << "this driver gives no program binaries";
  EXPECT_EQ(file.filename().string().substr(0, 6), "probe-");
  gl::ProgramCache second(folder);
  BuildAndDraw(second);
  // This cache is new, so its one load can only have come from the folder.
  EXPECT_EQ(second.Loads(), 1);
}

struct BadFile {
  const char* name;
  std::function<void(std::vector<char>&)> spoil;
};

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class BadProgramFileTest : public ProgramCacheTest,
                           public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadProgramFileTest, IsCompiledAgainAndWrittenAnew) {
  const std::filesystem::path file = KeptFile();
  if (file.empty()) GTEST_SKIP() << "this driver gives no program binaries";
  std::vector<char> bytes = ReadAll(file);
  GetParam().spoil(bytes);
  WriteAll(file, bytes);

  gl::ProgramCache spoilt(folder);
  BuildAndDraw(spoilt);
  EXPECT_EQ(spoilt.Loads(), 0);
  gl::ProgramCache mended(folder);
  BuildAndDraw(mended);
  // A load here proves that the build before it replaced the spoilt file.
  EXPECT_EQ(mended.Loads(), 1);
}

// The header is 40 bytes, then the driver's name ("vendor | renderer | version").
constexpr std::size_t kHeader = 40;

INSTANTIATE_TEST_SUITE_P(
    Files, BadProgramFileTest,
    ::testing::Values(BadFile{"Empty", [](std::vector<char>& b) { b.clear(); }},
                      BadFile{"Truncated", [](std::vector<char>& b) { b.resize(b.size() / 2); }},
                      BadFile{"OneByteShort", [](std::vector<char>& b) { b.pop_back(); }},
                      BadFile{"Longer", [](std::vector<char>& b) { b.push_back('x'); }},
                      BadFile{"CorruptPayload",
                              [](std::vector<char>& b) { b[b.size() - 9] ^= 0x5A; }},
                      BadFile{"CorruptHeader", [](std::vector<char>& b) { b[0] = 'X'; }},
                      BadFile{"OtherDriver", [](std::vector<char>& b) { b[kHeader] ^= 0x20; }},
                      BadFile{"OtherSources", [](std::vector<char>& b) { b[16] ^= 0x01; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramCacheTest, WithoutAFolderNothingIsKept) {
  gl::ProgramCache none;
  EXPECT_FALSE(none.Enabled());
  BuildAndDraw(none);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(ProgramCacheTest, AFolderThatCannotBeMadeOnlyCostsTheCache) {
  WriteAll(folder, {'x'});  // a file where the folder should be
  gl::ProgramCache blocked(folder);
  BuildAndDraw(blocked);
  // The second build through the same cache must compile and draw as well.
  BuildAndDraw(blocked);
  EXPECT_EQ(blocked.Loads(), 0);
}

}  // namespace
}  // namespace bp::test
