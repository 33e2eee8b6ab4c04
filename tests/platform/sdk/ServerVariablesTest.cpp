/*
 * Checks how server variables are parsed from JSON and how the document holding them is fetched
 * from a local HTTP server or a file. A fetch gives either a document or a failure text, and a
 * document's text can go on to JsonServerVariables::Parse, whose lookups answer with text or the
 * caller's default. The synchronous tests call FetchDocument directly. The last one uses
 * DocumentFetch, whose callback needs the main thread to keep stepping.
 */
#include "platform/sdk/ServerVariables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sdk/DocumentFetch.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace bp::test {
namespace {

using namespace std::chrono_literals;
using sdk::FetchDocument;
using sdk::JsonServerVariables;

TEST(ServerVariablesTest, TextsAndNumbersAnswerAndAnythingElseHasNoValue) {
  // Capturing starts before the parse, so the warning counts whether it is logged there or at the
  // lookup.
  ScopedLogCapture log;
  const auto variables = JsonServerVariables::Parse(
      R"({"shooting_mode": 1, "rv_inter_delay": "20", "ratio": 0.5, "whole": 30.0,
          "flag": true, "list": [1], "huge": 1e40, "negative": -30.0})",
      "test");
  struct Case {
    const char* name;
    const char* answer;
  };
  // Whole numbers lose their fraction, so 30.0 answers "30" and -30.0 answers "-30". 1e40 is whole
  // too but fits no 64-bit integer, so it has to stay in floating-point form.
  for (const Case& c :
       {Case{"shooting_mode", "1"}, Case{"rv_inter_delay", "20"}, Case{"ratio", "0.5"},
        Case{"whole", "30"}, Case{"huge", "1e+40"}, Case{"negative", "-30"}, Case{"flag", "dflt"},
        Case{"list", "dflt"}, Case{"missing", "dflt"}}) {
    EXPECT_EQ(variables.GetVariable(c.name, "dflt"), c.answer) << c.name;
  }
  EXPECT_EQ(log->Count(LogLevel::Warning, "\"flag\""), 1);
}

TEST(ServerVariablesTest, ADocumentThatIsNotAnObjectHasNoValuesAndSaysSoOnce) {
  // The array and the quoted text are valid JSON of the wrong kind, while the others fail to
  // parse; both sorts must end with no values and one warning.
  for (const char* document : {"[1, 2]", "not json", "", "\"text\"", "{\"a\": 1"}) {
    ScopedLogCapture log;
    const auto variables = JsonServerVariables::Parse(document, "origin.json");
    EXPECT_EQ(variables.Count(), 0u) << document;
    EXPECT_EQ(log->Count(LogLevel::Warning, "origin.json"), 1) << document;
  }
}

TEST(DocumentFetchTest, ReadsFromALocalHttpServer) {
  LocalHttpServer server({200, R"({"interstitial_timer": 25})"});
  const auto result = FetchDocument(server.Url(), 2000ms);
  ASSERT_TRUE(result.document) << result.failure;
  // The number 25 comes back as text, and differs from the default "15" so that a failed lookup
  // would show.
  EXPECT_EQ(JsonServerVariables::Parse(*result.document, "server")
                .GetVariable("interstitial_timer", "15"),
            "25");
  EXPECT_EQ(server.Requests(), 1);
}

TEST(DocumentFetchTest, NoUsableAnswerIsNoDocumentWithTheReason) {
  struct Case {
    const char* name;
    HttpResponse response;
    const char* reason;
  };
  // The error answer carries a body that would parse, so the status alone must reject it. The slow
  // answer takes 1500 ms against the 300 ms allowed below.
  for (const Case& c : {Case{"error status", {500, "{}", 0ms}, "HTTP status 500"},
                        Case{"too slow", {200, "{}", 1500ms}, "Timeout"}}) {
    LocalHttpServer server(c.response);
    const auto result = FetchDocument(server.Url(), 300ms);
    EXPECT_FALSE(result.document) << c.name;
    EXPECT_NE(result.failure.find(c.reason), std::string::npos) << c.name << ": " << result.failure;
  }
}

TEST(DocumentFetchTest, ReadsAFile) {
  TempDir dir;
  std::ofstream(dir.Path() / "v.json") << R"({"a": "b"})";
  EXPECT_EQ(FetchDocument((dir.Path() / "v.json").string(), 100ms).document, R"({"a": "b"})");
}

// A FIFO would block the fetch and the exit that waits for it; /dev/zero or a huge file
// would be read until the memory ran out.
TEST(DocumentFetchTest, AFileThatIsMissingSpecialOrTooLargeIsNoDocumentWithTheReason) {
  TempDir dir;
  const std::filesystem::path pipe = dir.Path() / "pipe.json";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::filesystem::path huge = dir.Path() / "huge.json";
  // resize_file needs an existing file, so an empty one is created first.
  std::ofstream{huge}.close();
  std::filesystem::resize_file(huge, 200u << 20);  // sparse: costs no disk
  struct Case {
    std::filesystem::path path;
    const char* reason;
  };
  for (const Case& c :
       {Case{dir.Path() / "none.json", "No such file"}, Case{pipe, "not a regular file"},
        Case{"/dev/zero", "not a regular file"}, Case{huge, "larger than"}}) {
    const auto result = FetchDocument(c.path.string(), 100ms);
    EXPECT_FALSE(result.document) << c.path;
    EXPECT_NE(result.failure.find(c.reason), std::string::npos) << c.path << ": " << result.failure;
  }
}

class AsyncFetchTest : public EngineFixture {};

TEST_F(AsyncFetchTest, TheResultArrivesOnTheMainThreadAtALaterFrame) {
  LocalHttpServer server({200, R"({"x": 1})", 50ms});
  std::optional<sdk::FetchResult> result;
  const std::thread::id mainThread = std::this_thread::get_id();
  bool onMainThread = false;
  // The callback writes to locals by reference; they are declared before the fetch, so they are
  // destroyed after it.
  sdk::DocumentFetch fetch(server.Url(), 2000ms, [&](sdk::FetchResult r) {
    onMainThread = std::this_thread::get_id() == mainThread;
    result = std::move(r);
  });
  EXPECT_FALSE(result);
  // The request takes real time, so the loop sleeps as well as steps. The deadline turns a result
  // that never comes into a failure instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!result && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
    Step();
  }
  ASSERT_TRUE(result);
  EXPECT_TRUE(onMainThread);
  EXPECT_EQ(result->document, R"({"x": 1})");
}

}  // namespace
}  // namespace bp::test
