#pragma once
// What every fuzz harness here shares. A harness is one reader of text from outside the game,
// fed arbitrary bytes through the libFuzzer entry point:
//
//   extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
//
// It returns 0 and must neither crash nor hang on any input; a property it checks (a value read
// back as it was written, say) that does not hold is a finding and ends the process through
// FuzzFinding. The same harness links either with libFuzzer (tools/fuzz.sh, clang) or with
// FuzzDriver.cpp, which runs it over the seed corpus and the regression inputs in ctest.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Prints what does not hold and aborts: the input at hand is the finding.
[[noreturn]] void Finding(const std::string& what);

// Mutes the log's echo, so that a reader's error lines do not flood the fuzzer's output.
void QuietLog();

// A folder of the harness's own under the system's temporary folder (TMPDIR), made once per
// process and removed at its normal end; each input overwrites the files it uses.
const std::filesystem::path& ScratchFolder();

// Writes `text` to `file` (made or replaced), creating its folder.
void WriteFile(const std::filesystem::path& file, std::string_view text);

// An assets root in the scratch folder whose folders are the game's own (linked, not copied),
// except `own`, which is a real folder holding links to the game's files of that folder: the
// harness adds its input there beside them.
std::filesystem::path AssetsRootWithOwn(const std::string& own);

}  // namespace fuzz
