#pragma once
// AudioClip: a sound as the game sees it, a name and a length, known without playing it, so the
// headless build keeps the same timing as the windowed one. The windowed backend decodes `file`.
//
// Clips are loaded by name from <assets root>/sounds/<name>.wav (Resources.h) and cached for the
// life of the process: the same name under the same root gives the same object, so clips can be
// compared by identity. A clip field of a component is authored as the clip's name:
//   {"type": "Griddle", "_startWork": "griddle_sizzle", "_endWork": null}
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FieldCodec.h"

namespace engine {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct AudioClip {
  std::string name;
  std::filesystem::path file;  // empty for a clip made in code (it plays silently)
  float length = 0.f;          // seconds

  // The clip, or null with one error line per name (per root) naming the clip and the file
  // looked for, when it is missing or is not a PCM WAV file.
  static AudioClipPtr Load(std::string_view name);
  // The same without the error line, for callers that report the problem themselves.
  static AudioClipPtr Find(std::string_view name);
};

template <>
struct FieldCodec<AudioClipPtr> {
  static constexpr const char* kKind = "clip name";
  static void Read(const detail::Json& v, AudioClipPtr& out, FieldReader& r) {
    if (v.is_null()) {
      out = nullptr;
    } else if (!v.is_string()) {
      r.Error("expected a clip name, got " + detail::DescribeJson(v));
    } else {
      out = AudioClip::Find(v.get<std::string>());
      if (out == nullptr) r.Error("missing clip '" + v.get<std::string>() + "'");
    }
  }
  static detail::Json Write(const AudioClipPtr& v) {
    return v ? detail::Json(v->name) : detail::Json(nullptr);
  }
};

}  // namespace engine
