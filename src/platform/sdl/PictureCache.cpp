/*
 * Stores rasterised pixels as one file per source path and size, and hands them back only after
 * checking them. Read and Write both find the file through EntryFile, and both hash the source's
 * bytes and the pixels with ContentHash. Write builds the whole entry in memory, puts it in place
 * through ReplaceFile, and calls Prune when the running total passes the budget. A failed write
 * clears writable_, which stops later writes but not reads. ReadHeader must take the fields in
 * exactly the order in which Write puts them.
 */
#include "platform/sdl/PictureCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Log.h"

namespace engine::sdl {
namespace {

constexpr char kMagic[8] = {'C', 'A', 'F', 'E', 'P', 'I', 'C', '1'};
constexpr const char* kEntryExtension = ".rgba";
// Larger than any picture the game draws: a header claiming more is damaged.
constexpr std::uint32_t kMaxSide = 16384;
// Bounds what ReadHeader allocates for a damaged length; Write skips longer paths, since their
// entries could never be read back.
constexpr std::uint32_t kMaxPathLength = 4096;

// The decoded header, not its layout on disk: the fields are read one by one, so padding and the
// string's own representation never reach the file.
struct Header {
  std::uint32_t width = 0, height = 0;
  std::uint64_t sourceSize = 0, sourceHash = 0;
  std::string path;
  std::uint64_t pixelsHash = 0;
};

void Put(std::string& out, const void* value, std::size_t size) {
  out.append(static_cast<const char*>(value), size);
}

// For plain fixed-size values only, taken in the machine's own byte order, just as Put writes
// them. False when the stream ends before the whole value.
template <typename T>
bool Take(std::ifstream& in, T& value) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

// The header, or false when the file is too short or not an entry at all.
bool ReadHeader(std::ifstream& in, Header& header) {
  char magic[sizeof kMagic];
  if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
  std::uint32_t pathLength = 0;
  // The length is checked here, before the resize below relies on it.
  if (!Take(in, header.width) || !Take(in, header.height) || !Take(in, header.sourceSize) ||
      !Take(in, header.sourceHash) || !Take(in, pathLength) || pathLength > kMaxPathLength)
    return false;
  header.path.resize(pathLength);
  return in.read(header.path.data(), pathLength) && Take(in, header.pixelsHash) &&
         header.width <= kMaxSide && header.height <= kMaxSide;
}

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Replaces `file` with `bytes` in one step for any reader: the bytes go to a temp file of this
// process beside it, which is then renamed over it. Nothing is synced: an entry lost or damaged by
// a crash of the machine fails its checksum and is rasterised again, which costs less than
// waiting for the disk at every start.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot create folder " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  // The temp file lies in the entry's own folder, because a rename replaces a file in one step
  // only within a filesystem. The process id keeps two running processes off each other's temp
  // file, and the ending .tmp keeps it out of the scans for kEntryExtension.
  std::filesystem::path temp = file;
  temp += ".";
  temp += std::to_string(::getpid());
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot create " + temp.string() + ": " + std::strerror(errno);
    return false;
  }
  bool ok = true;
  // write may take only part of the bytes, so the loop goes on from where it stopped. An
  // interrupted call is repeated; any other error, or no progress at all, ends the loop as a
  // failure.
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  // close comes first in the condition so that the descriptor is released even after a failed
  // write; its own failure counts too.
  ok = ::close(fd) == 0 && ok;
  if (!ok) error = "cannot write " + temp.string() + ": " + std::strerror(errno);
  if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    error = "cannot rename " + temp.string() + ": " + std::strerror(errno);
  }
  // After any failure the temp file is removed, and an existing entry stays as it was.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

std::uint64_t Mix(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xff51afd7ed558ccdull;
  value ^= value >> 33;
  value *= 0xc4ceb9fe1a85ec53ull;
  return value ^ (value >> 33);
}

}  // namespace

// The result is stored in entries and forms their file names, so a change to the constants, the
// rotations or the order of lanes turns every entry already on disk into a miss.
std::uint64_t ContentHash(const void* data, std::size_t size) {
  // Four lanes, each a bijection of its state for a given word, so that any one changed word
  // always changes the result; the lanes keep the multiplier's latency off a single chain.
  constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
  std::uint64_t lanes[4] = {0x6a09e667f3bcc908ull, 0xbb67ae8584caa73bull, 0x3c6ef372fe94f82bull,
                            0xa54ff53a5f1d36f1ull};
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t left = size;
  while (left >= 32) {
    for (std::uint64_t& lane : lanes) {
      std::uint64_t word;
      // Copied rather than read through a cast pointer, since the data may have any alignment.
      std::memcpy(&word, bytes, sizeof word);
      lane = std::rotl((lane ^ word) * kMultiplier, 29);
      bytes += sizeof word;
    }
    left -= 32;
  }
  // The last 0 to 31 bytes go to the lanes in turn, the final word padded with zeros. Of 45 bytes,
  // 32 pass through the loop above, then lane 0 takes 8 and lane 1 takes 5.
  for (int lane = 0; left > 0; lane = (lane + 1) % 4) {
    std::uint64_t word = 0;
    const std::size_t taken = std::min<std::size_t>(left, sizeof word);
    std::memcpy(&word, bytes, taken);
    lanes[lane] = std::rotl((lanes[lane] ^ word) * kMultiplier, 29);
    bytes += taken;
    left -= taken;
  }
  // The size goes in because padding hides it: without it, five bytes and the same five followed
  // by a zero would hash alike. The different rotations keep equal lanes from cancelling out in
  // the xor.
  return Mix(Mix(lanes[0]) ^ std::rotl(Mix(lanes[1]), 16) ^ std::rotl(Mix(lanes[2]), 32) ^
             std::rotl(Mix(lanes[3]), 48) ^ size);
}

PictureCache::PictureCache(std::filesystem::path folder, std::uintmax_t budgetBytes)
    : folder_(std::move(folder)), budgetBytes_(budgetBytes) {}

PictureCache& PictureCache::Shared() {
  static PictureCache cache({});
  return cache;
}

// Assigns a whole new cache, so the write permission, the running total and the budget start
// afresh along with the folder.
void PictureCache::UseFolder(const std::filesystem::path& folder) { Shared() = PictureCache(folder); }

std::filesystem::path PictureCache::EntryFile(const std::filesystem::path& source, int width,
                                              int height) const {
  // The name depends on path and size but not on content, so an edited picture overwrites its old
  // entry instead of leaving it behind. At 256 by 128 it is sixteen hex digits followed by
  // "-256x128.rgba".
  const std::string path = source.string();
  return folder_ / (Hex(ContentHash(path.data(), path.size())) + "-" + std::to_string(width) + "x" +
                    std::to_string(height) + kEntryExtension);
}

bool PictureCache::Read(const std::filesystem::path& source, std::string_view sourceBytes, int width,
                        int height, std::span<std::uint8_t> pixels) {
  if (folder_.empty()) return false;
  const std::filesystem::path file = EntryFile(source, width, height);
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  Header header;
  // Besides the header itself, the caller's buffer must match: 256 by 128 needs 131072 bytes. The
  // product is taken in size_t, not in 32 bits.
  const bool sane = ReadHeader(in, header) && header.width == static_cast<std::uint32_t>(width) &&
                    header.height == static_cast<std::uint32_t>(height) &&
                    pixels.size() == std::size_t{header.width} * header.height * 4;
  if (sane && header.path != source.string()) return false;  // another picture's name hashed alike
  if (sane && (header.sourceSize != sourceBytes.size() ||
               header.sourceHash != ContentHash(sourceBytes.data(), sourceBytes.size()))) {
    Log::Message("Picture cache: " + source.string() + " has changed; it is rasterised again");
    return false;
  }
  // Reads straight into the caller's buffer, which is why its content is unspecified after a miss.
  // The peek refuses an entry with bytes left over after the pixels.
  const bool whole = sane &&
                     in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size())) &&
                     in.peek() == std::char_traits<char>::eof() &&
                     ContentHash(pixels.data(), pixels.size()) == header.pixelsHash;
  if (!whole) {
    Log::Warning("Picture cache: " + file.string() + " is damaged; " + source.string() +
                 " is rasterised again");
    return false;
  }
  // Prune orders entries by this time. A failure to set it is ignored, as the pixels are already
  // good; the entry merely looks older than it is.
  std::error_code ignored;
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
  return true;
}

void PictureCache::Write(const std::filesystem::path& source, std::string_view sourceBytes, int width,
                         int height, std::span<const std::uint8_t> pixels) {
  const std::string path = source.string();
  if (folder_.empty() || !writable_ || path.size() > kMaxPathLength) return;
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
  const std::uint64_t sourceCheck[2] = {sourceBytes.size(), ContentHash(sourceBytes.data(), sourceBytes.size())};
  const auto pathLength = static_cast<std::uint32_t>(path.size());
  const std::uint64_t pixelsHash = ContentHash(pixels.data(), pixels.size());
  std::string entry;
  entry.reserve(sizeof kMagic + sizeof size + sizeof sourceCheck + sizeof pathLength + path.size() +
                sizeof pixelsHash + pixels.size());
  Put(entry, kMagic, sizeof kMagic);
  Put(entry, size, sizeof size);
  Put(entry, sourceCheck, sizeof sourceCheck);
  Put(entry, &pathLength, sizeof pathLength);
  Put(entry, path.data(), path.size());
  Put(entry, &pixelsHash, sizeof pixelsHash);
  Put(entry, pixels.data(), pixels.size());

  std::string error;
  if (!ReplaceFile(EntryFile(source, width, height), entry, error)) {
    writable_ = false;
    Log::Warning("Picture cache: " + error + "; pictures are not kept this run");
    return;
  }
  // The first successful write counts the folder, which already includes the new entry; later
  // writes just add their size. Replacing an entry adds its size again without taking off the old
  // one, so the total can run high until Prune recounts it.
  if (!sized_) {
    sized_ = true;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder_, ec))
      if (item.path().extension() == kEntryExtension) bytesOnDisk_ += item.file_size(ec);
  } else {
    bytesOnDisk_ += entry.size();
  }
  if (bytesOnDisk_ > budgetBytes_) Prune();
}

// Recounts the folder from disk, then removes entries from the longest unused onwards.
void PictureCache::Prune() {
  struct Entry {
    std::filesystem::file_time_type used;
    std::uintmax_t size;
    std::filesystem::path file;
  };
  std::vector<Entry> entries;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(folder_, ec))
    if (item.path().extension() == kEntryExtension)
      entries.push_back({item.last_write_time(ec), item.file_size(ec), item.path()});
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  bytesOnDisk_ = 0;
  for (const Entry& entry : entries) bytesOnDisk_ += entry.size;
  for (const Entry& entry : entries) {
    // Stopping at three quarters leaves room, so that the next write does not prune again at once:
    // with a budget of 64 MiB, removal goes on until 48 MiB or less remain.
    if (bytesOnDisk_ <= budgetBytes_ / 4 * 3) break;
    // Only a file that was really removed lowers the total.
    if (std::filesystem::remove(entry.file, ec)) bytesOnDisk_ -= entry.size;
  }
}

}  // namespace engine::sdl
