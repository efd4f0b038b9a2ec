/*
 * Replaces a file so that a reader finds either the old content or the new, not a mixture. The
 * bytes go to a temporary file beside the target, are synced to disk, and a rename then puts them
 * in place. A failure before the rename removes the temporary file and leaves the target as it
 * was.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>

namespace engine {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// CAFE_SAVE_STOP_AT (see the header): stops the process the n-th time `point` is reached.
void StopPoint(const char* point) {
  const char* wanted = std::getenv("CAFE_SAVE_STOP_AT");
  if (wanted == nullptr) return;
  const std::size_t length = std::strlen(point);
  if (std::strncmp(wanted, point, length) != 0) return;
  // The name must end here or be followed by a count, so a longer name that merely begins with
  // this point does not match. "write:2" stops at the second write, plain "write" at the first.
  if (wanted[length] != '\0' && wanted[length] != ':') return;
  const long n = wanted[length] == ':' ? std::strtol(wanted + length + 1, nullptr, 10) : 1;
  static std::map<std::string, long> reached;
  if (++reached[point] == n) ::raise(SIGSTOP);
}

bool WriteAll(int fd, const char* data, std::size_t left) {
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again. A short write is no error either: the loop goes on with the rest.
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void SyncFolder(const std::filesystem::path& folder) {
  // Some file systems refuse fsync on a folder; the rename has still happened, so that is not a
  // failure.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string& error) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create folder " + folder.string() + ": " + ec.message();
    return false;
  }
  std::filesystem::path temp = target;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temp.string() + ": " + ErrnoText();
    return false;
  }
  // Written in two halves so that the "write" stop point falls while the temporary file is half
  // full.
  const std::size_t half = bytes.size() / 2;
  bool ok = WriteAll(fd, bytes.data(), half);
  if (ok) StopPoint("write");
  // The sync must come before the rename; otherwise a power loss could leave the target's name on
  // incomplete data.
  ok = ok && WriteAll(fd, bytes.data() + half, bytes.size() - half) && ::fsync(fd) == 0;
  if (!ok) error = "cannot write " + temp.string() + ": " + ErrnoText();
  // Closed on failure too, but its own error is reported only when nothing failed earlier, which
  // keeps the first message.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = "cannot write " + temp.string() + ": " + ErrnoText();
  }
  if (ok) StopPoint("sync");
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    error = "cannot replace " + target.string() + ": " + ErrnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  StopPoint("rename");
  SyncFolder(folder);
  return true;
}

}  // namespace engine
