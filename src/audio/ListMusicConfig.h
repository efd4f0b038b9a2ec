#pragma once
// ListMusicConfig: a music playlist as a scene authors it, and where it has got to.
//
// A start of the playlist (Current) counts a repeat; every `_countRepeatedBeforeNext` + 1 starts
// it moves on to the next track, so with 0 every start moves on (the first start of A, B, C plays
// B) and with 2 the first two starts play A and the third B. When a track ends, Next plays the
// one after it (wrapping) and leaves the repeat count alone.
//
// Authored inline in a component field:
//   "_data": {"_audioClips": ["music_theme", "music_day"], "_countRepeatedBeforeNext": 0}
// `_repeated` and `_current` may be given too (0 when left out). Copies of a component get a
// playlist of their own.
#include <memory>
#include <vector>

#include "platform/FieldCodec.h"
#include "platform/audio/AudioClip.h"

class ListMusicConfig {
 public:
  std::vector<engine::AudioClipPtr> _audioClips;  // the tracks in playing order
  int _countRepeatedBeforeNext = 0;
  int _repeated = 0;  // starts since the last move
  int _current = 0;   // index of the current track

  ListMusicConfig() = default;
  // A playlist of one clip that moves on at every start (so it always plays that clip).
  explicit ListMusicConfig(engine::AudioClipPtr music);

  // The track to play when the playlist is (re)started. Null for a playlist without tracks.
  engine::AudioClipPtr Current();
  // The track that follows when one ends. Null for a playlist without tracks.
  engine::AudioClipPtr Next();

  // One-sided: true when every clip of this playlist is among `other`'s clips (the same clip
  // objects) and both have the same `_countRepeatedBeforeNext`; false when `other` is null.
  bool Equals(const ListMusicConfig* other) const;

 private:
  engine::AudioClipPtr Track() const;
  void MoveOn();
};

using ListMusicConfigPtr = std::shared_ptr<ListMusicConfig>;

template <>
struct engine::FieldCodec<ListMusicConfigPtr> {
  static constexpr const char* kKind = "playlist";
  static void Read(const detail::Json& v, ListMusicConfigPtr& out, FieldReader& r);
  static detail::Json Write(const ListMusicConfigPtr& v);
  static void Copy(const ListMusicConfigPtr& from, ListMusicConfigPtr& to, const CopyMap&) {
    to = from ? std::make_shared<ListMusicConfig>(*from) : nullptr;
  }
};
