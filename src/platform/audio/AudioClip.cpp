/*
 * Turns a clip name into a shared AudioClip whose length comes from the WAV file's format. Find
 * and Load both go through Lookup, which reads a file once and caches the result, failures
 * included, so a missing clip is not looked for on disk again until the reset hook empties the
 * cache. Only Load logs, once per cached failure.
 */
#include "platform/audio/AudioClip.h"

#include <fstream>
#include <map>

#include "platform/Log.h"
#include "platform/ResetHooks.h"
#include "platform/Resources.h"
#include "platform/audio/Wav.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CachedClip {
  AudioClipPtr clip;    // null: missing or unreadable
  std::string fault;    // why it is null
  bool reported = false;
};

// Keyed by the file looked for, so a change of the assets root finds the clips anew.
std::map<std::string, CachedClip, std::less<>>& Cache() {
  static std::map<std::string, CachedClip, std::less<>> cache;
  // The comma expression yields a bool to initialise, so the hook is added just once.
  static const bool hooked = (AddResetHook([] { cache.clear(); }), true);
  (void)hooked;
  return cache;
}

CachedClip Read(std::string_view name, const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return {nullptr, "no file " + file.string()};
  std::string fault;
  const std::optional<WavFormat> format = ReadWavFormat(in, fault);
  if (!format) return {nullptr, file.string() + ": " + fault};
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::string(name);
  clip->file = file;
  clip->length = static_cast<float>(format->Seconds());
  return {clip, ""};
}

// The reference stays good while other clips are added, as std::map does not move its elements;
// Load writes `reported` through it.
CachedClip& Lookup(std::string_view name) {
  const fs::path file = Resources::Root() / "sounds" / (std::string(name) + ".wav");
  auto& cache = Cache();
  const std::string key = file.string();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  return cache.emplace(key, Read(name, file)).first->second;
}

}  // namespace

AudioClipPtr AudioClip::Find(std::string_view name) { return Lookup(name).clip; }

AudioClipPtr AudioClip::Load(std::string_view name) {
  CachedClip& entry = Lookup(name);
  if (entry.clip == nullptr && !entry.reported) {
    entry.reported = true;
    Log::Error("AudioClip: no clip \"" + std::string(name) + "\" (" + entry.fault + ")");
  }
  return entry.clip;
}

}  // namespace engine
