#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Core::Utils {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  // Template arguments may hold "::" of their own; the simple name ends before them.
  const std::size_t argumentsStart = full.find('<');
  const std::size_t lastScope = full.rfind("::", argumentsStart);
  return lastScope == std::string::npos ? full : full.substr(lastScope + 2);
}

}  // namespace Core::Utils
