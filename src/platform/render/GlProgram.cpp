/*
 * Builds GL programs from shader bodies and sets their uniforms. Build puts the version header and
 * defines before each body, asks the cache for a linked binary, and compiles and links only when
 * that yields nothing; a freshly linked program is then offered to the cache. Compiling and
 * linking report failure through a log text rather than an exception. A GL context must be current
 * throughout.
 */
#include "platform/render/GlProgram.h"

#include <fmt/format.h>

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace bp::gl {
namespace {

// GLSL ES gives fragment shaders no default precision for floats or shadow samplers, so they would
// not compile without these lines. The version directive has to come first in the source.
std::string VersionHeader(GLenum stage) {
  if (IsDesktopContext()) return "#version 330 core\n";
  std::string header = "#version 300 es\n";
  if (stage == GL_FRAGMENT_SHADER) {
    header += "precision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
  }
  return header;
}

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The reported length counts the terminator and may be 0. At least one zeroed byte is kept, so
  // the result is then an empty string.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
  if (isProgram) {
    glGetProgramInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
  }
  return {log.data()};
}

std::string Source(GLenum stage, std::string_view body, std::string_view defines) {
  return VersionHeader(stage) + std::string(defines) + std::string(body);
}

// On failure the returned name is empty and `error` holds the log; on success `error` is left as
// it was.
ShaderName Compile(GLenum stage, const std::string& source, std::string& error) {
  ShaderName shader(glCreateShader(stage));
  const char* text = source.c_str();
  glShaderSource(shader.Id(), 1, &text, nullptr);
  glCompileShader(shader.Id());
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = InfoLog(shader.Id(), false);
    shader.Reset();
  }
  return shader;
}

}  // namespace

bool IsDesktopContext() {
  return epoxy_is_desktop_gl();
}

std::optional<Program> Program::Build(std::string_view name, std::string_view vertexBody,
                                      std::string_view fragmentBody, std::string& error,
                                      std::string_view defines, ProgramCache* cache) {
  const std::string vertexSource = Source(GL_VERTEX_SHADER, vertexBody, defines);
  const std::string fragmentSource = Source(GL_FRAGMENT_SHADER, fragmentBody, defines);
  // The zero byte marks where one stage ends, so moving text from one stage to the other changes
  // the cache key: "ab" + "c" and "a" + "bc" stay distinct.
  const std::string sources = vertexSource + '\0' + fragmentSource;
  if (cache) {
    if (ProgramName kept = cache->Load(name, sources)) return Program(std::move(kept));
  }
  std::string log;
  const ShaderName vertex = Compile(GL_VERTEX_SHADER, vertexSource, log);
  if (!vertex) {
    error = fmt::format("{} vertex shader: {}", name, log);
    return std::nullopt;
  }
  const ShaderName fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
  if (!fragment) {
    error = fmt::format("{} fragment shader: {}", name, log);
    return std::nullopt;
  }
  ProgramName program(glCreateProgram());
  glAttachShader(program.Id(), vertex.Id());
  glAttachShader(program.Id(), fragment.Id());
  // The hint takes effect at the next link, so it has to be set before glLinkProgram.
  if (cache && cache->Enabled())
    glProgramParameteri(program.Id(), GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(program.Id());
  GLint ok = GL_FALSE;
  glGetProgramiv(program.Id(), GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = fmt::format("{} program: {}", name, InfoLog(program.Id(), true));
    return std::nullopt;
  }
  if (cache) cache->Store(name, sources, program.Id());
  return Program(std::move(program));
}

// Remembers the location by name, including the -1 of a uniform the program lacks. GL ignores
// values set at -1, so callers may set uniforms that only some variants use.
GLint Program::Uniform(const char* uniform) {
  if (auto it = uniforms_.find(std::string_view(uniform)); it != uniforms_.end()) return it->second;
  const GLint location = glGetUniformLocation(name_.Id(), uniform);
  uniforms_.emplace(uniform, location);
  return location;
}

// As with the other setters, the value goes to the program in use, so Use must come first.
// GL_FALSE fits because glm stores matrices by column, as GL expects.
void Program::Set(const char* uniform, const Mat4& value) {
  glUniformMatrix4fv(Uniform(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace bp::gl
