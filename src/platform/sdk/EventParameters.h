#pragma once
// Event parameters as the game builds them: names with integer, real, boolean or text
// values, kept in the order they were put in.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace bp::sdk {

using ParameterValue = std::variant<std::int32_t, float, bool, std::string>;

struct Parameter {
  std::string name;
  ParameterValue value;
};

using Parameters = std::vector<Parameter>;

// What the analytics service accepts: a number or a text per parameter.
struct ServiceParameter {
  std::string name;
  std::variant<double, std::string> value;
};

// Each value with its own JSON type, in order.
nlohmann::ordered_json ToJson(const Parameters& parameters);
nlohmann::ordered_json ToJson(const std::vector<ServiceParameter>& parameters);

}  // namespace bp::sdk
