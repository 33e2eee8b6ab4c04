#include <gtest/gtest.h>

#include "platform/render/GlProgram.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/OffscreenContext.h"

namespace bp::test {
namespace {

// A desktop GL driver accepts more than GLSL ES allows, so our shaders are built on an
// ES context too; every program must compile and link there.
TEST(EsShaderTest, EveryProgramBuildsOnAnEsContext) {
  std::string error;
  const auto context = OffscreenContext::Create(GlApi::Es, error);
  if (!context) GTEST_SKIP() << error;
  ASSERT_FALSE(gl::IsDesktopContext());
  const auto renderer = GlRenderer::Create({.offscreen = true, .samples = 4}, error);
  EXPECT_NE(renderer, nullptr) << error;
}

TEST(EsShaderTest, ACompileErrorIsReportedWithTheStageName) {
  std::string error;
  const auto context = OffscreenContext::Create(GlApi::Es, error);
  if (!context) GTEST_SKIP() << error;
  const auto program = gl::Program::Build("broken", "void main() { gl_Position = vec4(1.0); }",
                                          "void main() { undefinedCall(); }", error);
  EXPECT_FALSE(program.has_value());
  EXPECT_NE(error.find("broken fragment shader"), std::string::npos) << error;
}

}  // namespace
}  // namespace bp::test
