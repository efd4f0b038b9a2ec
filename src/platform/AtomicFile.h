#pragma once
// Replacing a file so that a crash at any moment leaves either its old content or its new one,
// never a mix and never nothing:
//
//   1. the bytes go to a temp file beside the target ("<target>.tmp", created or truncated);
//   2. the temp file is fsynced and closed;
//   3. it is renamed over the target;
//   4. the folder is fsynced, which makes the rename itself durable.
//
// A temp file left by a crash is overwritten by the next write and never read. False, with the
// reason in `error`, when a step fails (the temp file is then removed and the target untouched).
//
// Stop points, for the save-safety test only: with the environment variable
// CAFE_SAVE_STOP_AT=<point>[:<n>] the process stops itself (SIGSTOP) the n-th time (default the
// first) a write reaches that point, so that the test can kill it exactly there:
//   "write"    half of the bytes are in the temp file;
//   "sync"     the temp file is complete and synced, not yet renamed;
//   "rename"   the target has been replaced, the folder not yet synced.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string& error);

}  // namespace engine
