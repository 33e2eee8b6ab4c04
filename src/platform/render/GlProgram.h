#pragma once
// A linked GL program built from one shader body per stage. The version line is chosen
// for the current context ("#version 330 core" on desktop GL, "#version 300 es" on GLES),
// so the same bodies run on both; they must keep to what GLSL ES 3.00 allows.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/render/GlHandle.h"
#include "platform/render/GlProgramCache.h"

namespace bp::gl {

// Whether the current context is desktop GL (else GLES).
bool IsDesktopContext();

class Program {
 public:
  // Null, with the compiler's log in `error`, when a stage fails to compile or link.
  // `defines` are added as "#define NAME" lines after the version. With a cache, a kept
  // binary is used when it is good, and a compiled program is kept.
  static std::optional<Program> Build(std::string_view name, std::string_view vertexBody,
                                      std::string_view fragmentBody, std::string& error,
                                      std::string_view defines = {}, ProgramCache* cache = nullptr);

  void Use() const { glUseProgram(name_.Id()); }
  GLint Uniform(const char* uniform);

  void Set(const char* uniform, int value) { glUniform1i(Uniform(uniform), value); }
  void Set(const char* uniform, float value) { glUniform1f(Uniform(uniform), value); }
  void Set(const char* uniform, Vec2 value) { glUniform2f(Uniform(uniform), value.x, value.y); }
  void Set(const char* uniform, Vec3 value) {
    glUniform3f(Uniform(uniform), value.x, value.y, value.z);
  }
  void Set(const char* uniform, const Mat4& value);

 private:
  explicit Program(ProgramName name) : name_(std::move(name)) {}

  ProgramName name_;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace bp::gl
