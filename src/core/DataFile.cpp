/*
 * Wraps a parsed JSON tree so that a failed read can tell where it happened. DataFile owns the
 * tree and its Root hands out the first DataEntry; Object and Array make further entries, each
 * carrying the file name, a path one step longer and a pointer into the same tree. The getters by
 * field name go through Field and report through Fail, which throws DataError. The last functions
 * pick the assets folder.
 */
#include "core/DataFile.h"

#include <cstdlib>
#include <limits>
#include <sstream>

#include "platform/engine/SmallFile.h"

#include "platform/engine/ExecutableFolder.h"

namespace content {
namespace {

const char* TypeName(const nlohmann::json& value) {
  return value.type_name();
}

}  // namespace

// False, not an error, when the entry is no object. A field holding null counts as present, and a
// typed getter then refuses it.
bool DataEntry::Has(const std::string& field) const {
  return json_->is_object() && json_->contains(field);
}

// An empty field name blames the entry itself: "levels[3] must be ..." instead of "levels[3]:
// field 'x' must be ...".
void DataEntry::Fail(const std::string& field, const std::string& problem) const {
  const std::string where = field.empty() ? path_ : path_ + ": field '" + field + "'";
  throw DataError(file_ + ": " + where + " " + problem);
}

const nlohmann::json& DataEntry::Field(const std::string& field) const {
  // Checked before the lookup, so that a wrong kind of entry is not reported as a missing field.
  if (!json_->is_object()) Fail("", "must be an object, not " + std::string(TypeName(*json_)));
  const auto it = json_->find(field);
  if (it == json_->end()) Fail(field, "is missing");
  return *it;
}

int DataEntry::Int(const std::string& field) const {
  const nlohmann::json& value = Field(field);
  // A number written with a fraction is refused even when whole: 3 passes, 3.0 does not. Float
  // takes both.
  if (!value.is_number_integer())
    Fail(field, "must be an integer, not " + std::string(TypeName(value)));
  // Read wide first, so that 3000000000 is reported as out of range instead of being cut down to
  // some other int.
  const auto wide = value.get<long long>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    Fail(field, "is out of range");
  }
  return static_cast<int>(wide);
}

float DataEntry::Float(const std::string& field) const {
  const nlohmann::json& value = Field(field);
  if (!value.is_number()) Fail(field, "must be a number, not " + std::string(TypeName(value)));
  return value.get<float>();
}

bool DataEntry::Bool(const std::string& field) const {
  const nlohmann::json& value = Field(field);
  if (!value.is_boolean())
    Fail(field, "must be true or false, not " + std::string(TypeName(value)));
  return value.get<bool>();
}

std::string DataEntry::String(const std::string& field) const {
  const nlohmann::json& value = Field(field);
  if (!value.is_string()) Fail(field, "must be a text, not " + std::string(TypeName(value)));
  return value.get<std::string>();
}

FloatRange DataEntry::Range(const std::string& field) const {
  const nlohmann::json& value = Field(field);
  // The size is tested before the elements are touched; the order of these conditions matters.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    Fail(field, "must be a pair of numbers [min, max]");
  }
  const FloatRange range{value[0].get<float>(), value[1].get<float>()};
  // Equal ends pass, so [2, 2] is a valid range of one value.
  if (range.min > range.max) Fail(field, "has its minimum above its maximum");
  return range;
}

FloatRange DataEntry::Range(const std::string& field, FloatRange allowed,
                            std::string_view unit) const {
  // Shape and order are already checked here, so testing min against the lower bound and max
  // against the upper one covers both ends.
  const FloatRange range = Range(field);
  // Written so that a value JSON made infinite fails too.
  if (!(range.min >= allowed.min && range.max <= allowed.max)) {
    std::ostringstream bounds;
    bounds << allowed.min << " and " << allowed.max << " " << unit;
    Fail(field, "must lie between " + bounds.str());
  }
  return range;
}

DataEntry DataEntry::Object(const std::string& field) const {
  const nlohmann::json& value = Field(field);
  if (!value.is_object()) Fail(field, "must be an object, not " + std::string(TypeName(value)));
  return DataEntry(file_, path_ + "." + field, value);
}

std::vector<DataEntry> DataEntry::Array(const std::string& field, std::size_t minimum) const {
  const nlohmann::json& value = Field(field);
  if (!value.is_array()) Fail(field, "must be an array, not " + std::string(TypeName(value)));
  if (value.size() < minimum)
    Fail(field, "must have at least " + std::to_string(minimum) + " entries");
  std::vector<DataEntry> entries;
  entries.reserve(value.size());
  // Arrays directly under the root drop the "root." prefix, giving "levels[3]"; deeper ones keep
  // the full path, as in "levels[3].items[0]".
  const std::string base = path_ == "root" ? field : path_ + "." + field;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The entry keeps a pointer to this element, not a copy, so building the list is cheap but
    // ties it to the DataFile's lifetime.
    entries.emplace_back(file_, base + "[" + std::to_string(i) + "]", value[i]);
  }
  return entries;
}

int DataEntry::AsInt() const {
  if (!json_->is_number_integer())
    Fail("", "must be an integer, not " + std::string(TypeName(*json_)));
  return json_->get<int>();
}

std::string DataEntry::AsString() const {
  if (!json_->is_string()) Fail("", "must be a text, not " + std::string(TypeName(*json_)));
  return json_->get<std::string>();
}

std::vector<int> DataEntry::IntArray(const std::string& field, std::size_t minimum) const {
  std::vector<int> values;
  // Each element is its own entry, so a bad one is reported with its index.
  for (const DataEntry& entry : Array(field, minimum)) values.push_back(entry.AsInt());
  return values;
}

std::vector<std::string> DataEntry::StringArray(const std::string& field,
                                                std::size_t minimum) const {
  std::vector<std::string> values;
  for (const DataEntry& entry : Array(field, minimum)) values.push_back(entry.AsString());
  return values;
}

DataFile DataFile::Load(const std::filesystem::path& path) {
  return Parse(path.string(), LoadTextFile(path));
}

DataFile DataFile::Parse(std::string name, const std::string& text) {
  try {
    return DataFile(std::move(name), nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& e) {
    // Not only broken syntax: a number beyond a double (9e999) is refused as out of range.
    throw DataError(name + ": is not valid JSON (" + e.what() + ")");
  }
}

std::string LoadTextFile(const std::filesystem::path& path) {
  // The editor data is a few kilobytes a file.
  constexpr std::size_t kMaxDataBytes = 4 << 20;
  // The limit, 4 << 20 = 4194304 bytes, is passed to the reader; a failed read comes back as a
  // result without text and is turned into DataError below.
  bp::SmallFileText file = bp::ReadSmallFile(path.string(), kMaxDataBytes);
  if (!file.text) throw DataError(path.string() + ": cannot be read (" + file.error + ")");
  return std::move(*file.text);
}

// An override wins without a check that it exists, so a wrong one shows up only when a file is
// loaded from it. The source tree is likewise returned unchecked, as the last resort.
std::filesystem::path ResolveAssetsFolder(const AssetsLocations& locations) {
  if (!locations.overridden.empty()) return locations.overridden;
  if (!locations.executableFolder.empty()) {
    const std::filesystem::path installed =
        (locations.executableFolder / locations.installedRelative).lexically_normal();
    // The data folder tells an installed copy from a build tree's program.
    std::error_code missing;
    // The error_code overload reports a missing or unreachable folder as false instead of
    // throwing, so the search falls through to the source tree.
    if (std::filesystem::is_directory(installed / "data", missing)) return installed;
  }
  return locations.sourceTree;
}

std::filesystem::path AssetsFolder() {
  // Null when the variable is unset; it is passed on as an empty string, which counts as no
  // override.
  const char* overridden = std::getenv("BOTTLE_PARTY_ASSETS");
  return ResolveAssetsFolder({overridden ? overridden : "", bp::ExecutableFolder(),
                              BOTTLE_PARTY_INSTALLED_ASSETS, BOTTLE_PARTY_ASSETS_DIR});
}

}  // namespace content
