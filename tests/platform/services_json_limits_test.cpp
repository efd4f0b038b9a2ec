/*
 * Checks the limits put on JSON input and the short excerpts made for error lines. JsonDepth
 * counts nesting on raw text, ParseJsonText refuses what nests too deep and turns library errors
 * into text, and ReadBoundedFile judges a file by its type and size. A failure shows as a false
 * result plus a reason in the error string passed in.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/JsonLimits.h"
#include "platform/TextExcerpt.h"
#include "services_fixture.h"

namespace {

namespace fs = std::filesystem;
using services_test::ScratchFolder;
using services_test::WriteFile;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonLimitsTest, DepthCountsBracketsOutsideStrings) {
  struct Case {
    std::string text;
    int depth;
  };
  // Depth is the most brackets open at once: the third row opens object, array, object, array, so
  // 4. An escaped quote leaves its string open, while "\\" is an escaped backslash and its string
  // ends, so the brackets after it count and give 3.
  const Case cases[] = {
      {"1", 0},
      {"{}", 1},
      {R"({"a": [1, {"b": []}]})", 4},
      {R"({"a": "[[[[{{{"})", 1},
      {R"({"a": "quote \" then [[["})", 1},
      {R"(["\\", [[]]])", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::JsonDepth(c.text), c.depth) << c.text;
}

TEST(JsonLimitsTest, DeepNestingIsRefusedBeforeParsing) {
  std::string error;
  // The limit is inclusive: exactly kJsonMaxDepth levels still parse.
  EXPECT_TRUE(engine::ParseJsonText<nlohmann::json>(Nested(engine::kJsonMaxDepth), error));
  EXPECT_FALSE(engine::ParseJsonText<nlohmann::json>(Nested(100000), error));
  EXPECT_EQ(error, "nested deeper than 128 levels");
}

TEST(JsonLimitsTest, LibraryErrorsBecomeText) {
  std::string error;
  // 1e400 is well-formed JSON but past the largest double, about 1.8e308.
  EXPECT_FALSE(engine::ParseJsonText<nlohmann::ordered_json>(R"({"a": 1e400})", error));
  EXPECT_NE(error.find("1e400"), std::string::npos) << error;
  EXPECT_FALSE(engine::ParseJsonText<nlohmann::json>("{", error));
  EXPECT_FALSE(error.empty());
}

TEST(JsonLimitsTest, OnlyBoundedRegularFilesAreRead) {
  ScratchFolder folder;
  WriteFile(folder / "small.json", "[1]");
  WriteFile(folder / "large.json", std::string(100, ' '));
  ::mkfifo((folder / "fifo").c_str(), 0600);
  std::string text, error;
  EXPECT_TRUE(engine::ReadBoundedFile(folder / "small.json", 10, text, error));
  EXPECT_EQ(text, "[1]");
  struct Case {
    fs::path file;
    const char* why;
  };
  // Opening a FIFO for reading waits for a writer and /dev/zero never ends, so the type has to be
  // judged as well as the size.
  const Case refused[] = {
      {folder / "large.json", "it is larger than 10 bytes"},
      {folder / "fifo", "it is not a regular file"},
      {"/dev/zero", "it is not a regular file"},
      {folder.Path(), "it is a folder"},
      {folder / "missing", "it does not exist"},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(engine::ReadBoundedFile(c.file, 10, text, error)) << c.file;
    EXPECT_EQ(error, c.why) << c.file;
  }
}

}  // namespace

namespace {

// Excerpts for error lines: short, and never a cut UTF-8 sequence (a log line must stay valid
// UTF-8 for the state dump to write it).
TEST(TextExcerptTest, CutsLongTextsBeforeASequenceAndMarksTheCut) {
  struct Case {
    std::string text;
    std::size_t max;
    std::string excerpt;
  };
  // max counts bytes and includes the three dots: 11 bytes against 10 leave 7, "eleven ". Max 8
  // leaves 5, which would split the four-byte character after "ab", so it is dropped; max 9 leaves
  // 6 and it fits.
  const Case cases[] = {
      {"short", 10, "short"},
      {"exactly10!", 10, "exactly10!"},
      {"eleven byte", 10, "eleven ..."},
      {"abcd\xD0\x91\xD0\x91", 7, "abcd..."},           // "Б" would be cut: dropped whole
      {"abc\xE2\x82\xAC\xE2\x82\xAC", 7, "abc..."},     // "€" likewise
      {"ab\xF0\x9F\x8D\x94xyz", 8, "ab..."},
      {"ab\xF0\x9F\x8D\x94xyzw", 9, "ab\xF0\x9F\x8D\x94..."},  // a whole sequence stays
  };
  for (const Case& c : cases) EXPECT_EQ(engine::TextExcerpt(c.text, c.max), c.excerpt) << c.text;
  EXPECT_EQ(engine::JsonExcerpt(nlohmann::ordered_json::parse(R"({"a": [1, 2, 3]})"), 10), "{\"a\":[1...");
}

}  // namespace
