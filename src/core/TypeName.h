#pragma once
// Readable names of C++ types for messages: the full name with its namespaces
// ("Core::Audio::AudioManager") and the simple name ("AudioManager").

#include <string>
#include <typeinfo>

namespace Core::Utils {

std::string FullTypeName(const std::type_info& type);
// The full name without its namespaces or enclosing classes.
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}
template <typename T>
std::string SimpleTypeName() {
  return SimpleTypeName(typeid(T));
}

}  // namespace Core::Utils
