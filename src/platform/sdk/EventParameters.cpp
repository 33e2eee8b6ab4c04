/*
 * Turns parameter lists into JSON objects that keep the list's order; an empty list gives {} and
 * not null.
 */
#include "platform/sdk/EventParameters.h"

namespace bp::sdk {

nlohmann::ordered_json ToJson(const Parameters& parameters) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const Parameter& p : parameters) {
    // A repeated name keeps its first place and takes the last value.
    std::visit([&](const auto& v) { json[p.name] = v; }, p.value);
  }
  return json;
}

nlohmann::ordered_json ToJson(const std::vector<ServiceParameter>& parameters) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const ServiceParameter& p : parameters) {
    std::visit([&](const auto& v) { json[p.name] = v; }, p.value);
  }
  return json;
}

}  // namespace bp::sdk
