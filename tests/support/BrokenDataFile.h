#pragma once
// Tables of ways to break a shipped data file: each must stop the load with a message that
// names the file, the entry and the field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/DataFile.h"

namespace bp::test {

struct Breakage {
  const char* what;
  void (*breakIt)(nlohmann::json& json);
  const char* message;  // a part of the expected error
};

inline nlohmann::json ReadShippedJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// Breaks `json` as `breakage` says and expects `load` to refuse it with its message.
template <class Load>
void ExpectRefused(const Breakage& breakage, nlohmann::json json, Load load) {
  breakage.breakIt(json);
  try {
    load(json);
    FAIL() << breakage.what << " was accepted";
  } catch (const content::DataError& error) {
    EXPECT_NE(std::string(error.what()).find(breakage.message), std::string::npos) << error.what();
  }
}

inline std::string BreakageName(const ::testing::TestParamInfo<Breakage>& info) {
  std::string name = info.param.what;
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

}  // namespace bp::test
