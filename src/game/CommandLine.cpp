/*
 * Turns the argument list into GameOptions, or into a request for help, the version or an error.
 * One table of specs drives both ParseCommandLine and Usage, so a new option needs only an entry
 * there. Arguments are applied from left to right, so a later option overrides an earlier one.
 * Each value is checked by itself; combinations named in the help texts are not tested here.
 */
#include "game/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <initializer_list>
#include <string_view>

#include <fmt/format.h>

namespace game {
namespace {

// Three kinds of entry: no `apply` for options that only choose an action, `apply` without
// `valueName` for flags, and both for options that need a value. A `valueName` without `apply`
// would never be read by the parser.
struct OptionSpec {
  const char* name;
  const char* valueName;  // null for an on/off flag
  const char* help;
  // Applies the value (a flag given alone gets "yes"); false when it does not parse.
  std::function<bool(GameOptions&, const std::string&)> apply;
};

constexpr const char* kSwitchValues = "yes, no, true, false, on, off, 1 or 0";

// "--headless=no" is off, not on with its value ignored.
bool ParseSwitch(const std::string& text, bool& out) {
  // Whole words are compared, case included, so "Yes" is refused.
  const auto among = [&text](std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), text) != words.end();
  };
  if (among({"yes", "true", "on", "1"})) {
    out = true;
  } else if (among({"no", "false", "off", "0"})) {
    out = false;
  } else {
    return false;
  }
  return true;
}

// The whole text must be a number that fits T. "12x", " 5", "+5" and an empty text fail, as does a
// number out of T's range; a minus sign fails for unsigned types.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParseWindowSize(GameOptions& o, const std::string& text) {
  // Splits at the first 'x': "540x1170" gives 540 and 1170, while "1x2x3" fails because "2x3" is
  // not a number. The options are written only once both sides have passed.
  const auto x = text.find('x');
  int w = 0;
  int h = 0;
  if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) ||
      !ParseNumber(text.substr(x + 1), h))
    return false;
  if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
  o.windowWidth = w;
  o.windowHeight = h;
  return true;
}

// Built once and not changed afterwards, so the pointers FindSpec returns stay valid. The order
// here is the order in the usage text.
const std::vector<OptionSpec>& Specs() {
  static const std::vector<OptionSpec> specs = {
      {"--help", nullptr, "show this help and exit", nullptr},
      {"--version", nullptr, "show the version and exit", nullptr},
      {"--headless", nullptr, "no window and no sound; the game plays itself",
       [](GameOptions& o, const std::string& v) { return ParseSwitch(v, o.headless); }},
      {"--autoplay", nullptr, "press play and tap the bottle by itself (the default headless)",
       [](GameOptions& o, const std::string& v) { return ParseSwitch(v, o.autoplay); }},
      {"--fullscreen", nullptr, "fill the screen",
       [](GameOptions& o, const std::string& v) { return ParseSwitch(v, o.fullscreen); }},
      {"--window", "WxH", "window size in pixels (default 540x1170)", ParseWindowSize},
      {"--scene-scale", "WAY",
       "full, scaled (the 3D scene drawn smaller to hold the display's rate) or auto "
       "(scaled on a software renderer, the default; or set BP_SCENE_SCALE)",
       [](GameOptions& o, const std::string& v) {
         const auto scaling = bp::ParseSceneScaling(v);
         if (scaling) o.sceneScaling = *scaling;
         return scaling.has_value();
       }},
      {"--frames", "N", "quit after N frames",
       [](GameOptions& o, const std::string& v) {
         // Zero is accepted here, unlike in the other counts. The number is stored before its
         // range is checked, so a refused one stays in the options of the failed result.
         return ParseNumber(v, o.frames) && o.frames >= 0;
       }},
      {"--tournaments", "N", "play by itself until N tournaments have ended, then quit",
       [](GameOptions& o, const std::string& v) {
         // Order matters: "--autoplay=no --tournaments 3" ends with autoplay on, the reverse order
         // with it off.
         o.autoplay = true;
         return ParseNumber(v, o.tournaments) && o.tournaments > 0;
       }},
      {"--bot-skill", "novice|average|expert", "how well the bot aims and reacts (default expert)",
       [](GameOptions& o, const std::string& v) {
         const auto skill = autoplay::ParseBotSkill(v);
         if (skill) o.botSkill = *skill;
         return skill.has_value();
       }},
      {"--seed", "N", "seed every random draw with N",
       [](GameOptions& o, const std::string& v) {
         // Parsed into a local first, so that o.seed is touched only by a valid number.
         std::uint64_t seed = 0;
         if (!ParseNumber(v, seed)) return false;
         o.seed = seed;
         return true;
       }},
      {"--data-dir", "DIR", "keep the saved game and logs in DIR",
       [](GameOptions& o, const std::string& v) {
         o.dataDir = v;
         return !v.empty();
       }},
      {"--screenshot", "PATH", "with --frames N: save frame N as a PNG and quit",
       [](GameOptions& o, const std::string& v) {
         o.screenshotPath = v;
         return !v.empty();
       }},
      {"--remote-config", "FILE|URL", "read the server variables from FILE or an http(s) URL",
       [](GameOptions& o, const std::string& v) {
         o.remoteConfig = v;
         return !v.empty();
       }},
      {"--ads-config", "FILE", "ad network settings (default: ads_config.json in the data dir)",
       [](GameOptions& o, const std::string& v) {
         o.adsConfig = v;
         return !v.empty();
       }},
      {"--tally", nullptr, "with --tournaments: a tally line after each (used by --balance)",
       [](GameOptions& o, const std::string& v) { return ParseSwitch(v, o.tally); }},
      {"--balance", "N",
       "play N tournaments over the levels in worker processes and write a balancing report",
       [](GameOptions& o, const std::string& v) {
         return ParseNumber(v, o.balance) && o.balance > 0;
       }},
      {"--jobs", "J", "with --balance: J worker processes (default: one per core)",
       [](GameOptions& o, const std::string& v) { return ParseNumber(v, o.jobs) && o.jobs > 0; }},
      {"--out", "DIR", "with --balance: write the report to DIR (default balance-report)",
       [](GameOptions& o, const std::string& v) {
         o.outDir = v;
         return !v.empty();
       }},
      {"--record", "FILE", "headless: write a replay of the run to FILE",
       [](GameOptions& o, const std::string& v) {
         o.recordPath = v;
         return !v.empty();
       }},
      {"--replay", "FILE", "play the replay in FILE again, headless (in DIR with --data-dir)",
       [](GameOptions& o, const std::string& v) {
         o.replayPath = v;
         return !v.empty();
       }},
      {"--lang", "CODE", "show the texts in this language (en, ja, pt-BR, zh-Hant, ...)",
       [](GameOptions& o, const std::string& v) {
         o.language = v;
         return !v.empty();
       }},
      {"--shots-every", "K", "with --screenshot: also save every K-th frame (PATH-<frame>.png)",
       [](GameOptions& o, const std::string& v) {
         return ParseNumber(v, o.screenshotEvery) && o.screenshotEvery > 0;
       }},
  };
  return specs;
}

const OptionSpec* FindSpec(const std::string& name) {
  for (const OptionSpec& spec : Specs()) {
    if (name == spec.name) return &spec;
  }
  return nullptr;
}

}  // namespace

// Every element is read as an option, the first included, so the program's own name must not be in
// `args`.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  // Hands back a copy of the result, in which the options applied before the error remain set.
  auto fail = [&](std::string error) {
    result.action = ParseResult::Action::Fail;
    result.error = std::move(error);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool hasInlineValue = false;
    // Only the first '=' separates, so "--out=a=b" gives the value "a=b".
    if (const auto eq = name.find('='); eq != std::string::npos && name.starts_with("--")) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasInlineValue = true;
    }
    const OptionSpec* spec = FindSpec(name);
    if (!spec) return fail(fmt::format("unknown option '{}'", args[i]));
    // Help wins over version in either order. Parsing goes on after both, so a bad option later in
    // the list still ends in Fail.
    if (name == "--help") result.action = ParseResult::Action::ShowHelp;
    if (name == "--version" && result.action == ParseResult::Action::Run)
      result.action = ParseResult::Action::ShowVersion;
    if (!spec->apply) {
      if (hasInlineValue) return fail(fmt::format("option {} takes no value", name));
      continue;
    }
    // A flag does not take the next argument: in "--headless no" the "no" is looked up as an
    // option and refused.
    if (!hasInlineValue && !spec->valueName) {
      value = "yes";  // a flag alone is on
    } else if (!hasInlineValue) {
      // "--data-dir --headless" forgot the folder; it does not name one called "--headless".
      if (i + 1 >= args.size() || args[i + 1].starts_with("--"))
        return fail(fmt::format("option {} needs a value {}", name, spec->valueName));
      // The extra step keeps the loop from reading the value as an option. A value that starts
      // with "--" has to be given with '='.
      value = args[++i];
    }
    if (!spec->apply(result.options, value)) {
      return fail(
          spec->valueName
              ? fmt::format("option {}: '{}' is not a valid {}", name, value, spec->valueName)
              : fmt::format("option {}: '{}' is not one of {}", name, value, kSwitchValues));
    }
  }
  return result;
}

std::string Usage() {
  std::string text = "Usage: bottle-party [options]\n\nOptions:\n";
  for (const OptionSpec& spec : Specs()) {
    const std::string left =
        spec.valueName ? fmt::format("{} {}", spec.name, spec.valueName) : spec.name;
    // Pads the left part to 20 characters; a longer one is not cut and pushes its help text to the
    // right.
    text += fmt::format("  {:<20} {}\n", left, spec.help);
  }
  text += fmt::format("\nAn on/off option also takes =VALUE, one of {}.\n", kSwitchValues);
  return text;
}

std::string VersionText() {
  return fmt::format("bottle-party {}", BOTTLE_PARTY_VERSION);
}

}  // namespace game
