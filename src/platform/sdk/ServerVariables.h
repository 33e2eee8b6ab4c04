#pragma once
// The ad network's server-side variables: a text per variable name, or the caller's
// default when the service has no value. The local service holds one JSON object from
// variable name to its text; numbers count as their decimal text.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bp::sdk {

class ServerVariables {
 public:
  virtual ~ServerVariables() = default;
  virtual std::string GetVariable(std::string_view name, std::string_view defaultText) const = 0;
};

class JsonServerVariables final : public ServerVariables {
 public:
  // No document: the service has no value for any variable.
  JsonServerVariables() = default;
  // A document that is not such an object gives no values, with one log line naming `origin`.
  static JsonServerVariables Parse(std::string_view document, std::string_view origin);

  std::string GetVariable(std::string_view name, std::string_view defaultText) const override;
  std::size_t Count() const { return values_.size(); }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace bp::sdk
