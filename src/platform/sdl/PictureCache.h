#pragma once
// PictureCache: rasterised pictures kept on disk between runs, so that a start does not rasterise
// the same SVG at the same size again.
//
//   PictureCache cache(folder);
//   if (!cache.Read(source, sourceBytes, width, height, pixels)) {
//     ...rasterise into pixels...
//     cache.Write(source, sourceBytes, width, height, pixels);
//   }
//
// One entry per picture file and raster size (the raster size already follows the screen's
// density, so it stands for the density too). An entry is a file "<key>.rgba" in the folder: a
// header, then the pixels as RGBA, 8 bits a channel, rows top to bottom without padding:
//
//   "CAFEPIC1" | width, height (uint32) | the source's byte count, its content hash (uint64) |
//   the length of the source's path (uint32) and the path | the pixels' checksum (uint64) | pixels
//
// Read takes an entry only when all of it agrees: the same path and size, the same source bytes
// (count and hash: a picture edited since is rasterised again), a whole pixel block whose
// checksum holds. Anything else is a miss; a damaged entry, or one of a source that has changed,
// is one log line (then it is rasterised again and written anew). A read entry is marked as used
// (its modification time), so that the longest unused entries go first when the entries grow past
// the budget (kBudgetBytes unless told), down to three quarters of it.
//
// Writes are atomic for readers (a temp file renamed over the entry), never synced: what a crash
// of the machine damages fails its checksum. A folder that cannot be written is one warning, and
// nothing more is written this run; the game goes on rasterising. An empty folder keeps nothing (every Read misses, Write does nothing).
//
// The window backend's cache is Shared(), kept in the folder UseFolder names (none until then).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace engine::sdl {

class PictureCache {
 public:
  static constexpr std::uintmax_t kBudgetBytes = 64u << 20;

  explicit PictureCache(std::filesystem::path folder, std::uintmax_t budgetBytes = kBudgetBytes);

  // The pixels of `source` (whose content is `sourceBytes`) at width x height, into `pixels`
  // (width * height * 4 bytes); false, with `pixels` unspecified, when there is no good entry.
  bool Read(const std::filesystem::path& source, std::string_view sourceBytes, int width, int height,
            std::span<std::uint8_t> pixels);
  void Write(const std::filesystem::path& source, std::string_view sourceBytes, int width, int height,
             std::span<const std::uint8_t> pixels);

  // The entry file of a picture at a size, in this cache's folder.
  std::filesystem::path EntryFile(const std::filesystem::path& source, int width, int height) const;
  const std::filesystem::path& folder() const { return folder_; }

  static PictureCache& Shared();
  // The folder of Shared() from now on; empty: none.
  static void UseFolder(const std::filesystem::path& folder);

 private:
  void Prune();

  std::filesystem::path folder_;
  std::uintmax_t budgetBytes_;
  bool writable_ = true;
  std::uintmax_t bytesOnDisk_ = 0;
  bool sized_ = false;  // bytesOnDisk_ has been counted
};

// A 64-bit hash of the bytes, the same in every run and on every machine of the same byte order.
std::uint64_t ContentHash(const void* data, std::size_t size);

}  // namespace engine::sdl
