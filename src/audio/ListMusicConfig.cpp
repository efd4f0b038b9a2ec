/*
 * Steps through a playlist's tracks and converts it to and from JSON. Current picks the track when
 * a list becomes the music, Next the one after a track has ended; both use MoveOn and Track. The
 * position is stored with the clips, so it survives a write and read.
 */
#include "audio/ListMusicConfig.h"

#include <algorithm>

ListMusicConfig::ListMusicConfig(engine::AudioClipPtr music) : _audioClips{std::move(music)} {}

engine::AudioClipPtr ListMusicConfig::Track() const {
  // The list must not be empty, or the modulo divides by zero; callers check. C++ keeps the sign
  // in %, hence the second step: with 3 tracks, -1 gives -1, then 2.
  const int count = static_cast<int>(_audioClips.size());
  return _audioClips[((_current % count) + count) % count];
}

void ListMusicConfig::MoveOn() {
  const int count = static_cast<int>(_audioClips.size());
  _current = (((_current + 1) % count) + count) % count;
}

engine::AudioClipPtr ListMusicConfig::Current() {
  if (_audioClips.empty()) return nullptr;
  // Each call counts as one use of the track. With a limit of 2 and a count of 0, two calls return
  // the same track and the third resets the count and moves on.
  ++_repeated;
  if (_repeated > _countRepeatedBeforeNext) {
    _repeated = 0;
    MoveOn();
  }
  return Track();
}

engine::AudioClipPtr ListMusicConfig::Next() {
  if (_audioClips.empty()) return nullptr;
  // Wraps at the end, so a single clip repeats: (0 + 1) % 1 is 0.
  MoveOn();
  return Track();
}

bool ListMusicConfig::Equals(const ListMusicConfig* other) const {
  if (other == nullptr) return false;
  const auto& theirs = other->_audioClips;
  // Track order and position take no part, so a list that has moved on still matches a fresh copy
  // of itself.
  return _countRepeatedBeforeNext == other->_countRepeatedBeforeNext &&
         std::all_of(_audioClips.begin(), _audioClips.end(), [&](const engine::AudioClipPtr& clip) {
           return std::find(theirs.begin(), theirs.end(), clip) != theirs.end();
         });
}

void engine::FieldCodec<ListMusicConfigPtr>::Read(const detail::Json& v, ListMusicConfigPtr& out,
                                                  FieldReader& r) {
  if (v.is_null()) {
    out = nullptr;
    return;
  }
  if (!v.is_object()) {
    r.Error("expected a playlist object, got " + detail::DescribeJson(v));
    return;
  }
  // Filled separately and assigned at the end; fields absent from the JSON keep their defaults.
  auto list = std::make_shared<ListMusicConfig>();
  for (const auto& [key, value] : v.items()) {
    if (key == "_audioClips")
      FieldCodec<std::vector<AudioClipPtr>>::Read(value, list->_audioClips, r);
    else if (key == "_countRepeatedBeforeNext")
      FieldCodec<int>::Read(value, list->_countRepeatedBeforeNext, r);
    else if (key == "_repeated")
      FieldCodec<int>::Read(value, list->_repeated, r);
    else if (key == "_current")
      FieldCodec<int>::Read(value, list->_current, r);
    else
      r.Error("unknown playlist field '" + key + "'");
  }
  out = std::move(list);
}

engine::detail::Json engine::FieldCodec<ListMusicConfigPtr>::Write(const ListMusicConfigPtr& v) {
  if (!v) return nullptr;
  return detail::Json{{"_audioClips", FieldCodec<std::vector<AudioClipPtr>>::Write(v->_audioClips)},
                      {"_countRepeatedBeforeNext", v->_countRepeatedBeforeNext},
                      {"_repeated", v->_repeated},
                      {"_current", v->_current}};
}
