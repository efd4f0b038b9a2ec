// Playlists: which track a start plays, what follows a track, and when two playlists are the same.
#include <gtest/gtest.h>

#include "audio/ListMusicConfig.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;

// Tests the playlist on its own, with clips built in memory that have a name and a length but no
// file. Current is what a start asks for and may move to another track once the repeat count is
// used up, while Next is what follows a finished track and moves at once. Both work on the
// position stored in the list, so the order of calls decides the result. Equality compares clip
// pointers, which is why the tests share the same few clip objects.
AudioClipPtr Track(const char* name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->length = 1.f;
  return clip;
}

const AudioClipPtr A = Track("A"), B = Track("B"), C = Track("C");

std::string Name(const AudioClipPtr& clip) { return clip ? clip->name : "none"; }

// Position and repeat counter keep their defaults, so a new list stands at its first clip with no
// starts counted.
ListMusicConfig List(std::vector<AudioClipPtr> clips, int repeats) {
  ListMusicConfig list;
  list._audioClips = std::move(clips);
  list._countRepeatedBeforeNext = repeats;
  return list;
}

TEST(ListMusicConfigTest, StartsMoveOnAfterTheRepeatCount) {
  struct Case {
    int repeats;
    std::vector<std::string> starts;
  };
  // Each start adds one to the counter, and passing the limit moves on and clears it. With a limit
  // of 1, A is counted once, the second start moves to B, B is repeated once and then C follows.
  // The first track thus gets one start fewer than later ones, and with 0 it is skipped at first.
  const Case cases[] = {
      {0, {"B", "C", "A", "B"}},
      {1, {"A", "B", "B", "C", "C", "A"}},
      {2, {"A", "A", "B", "B", "B", "C"}},
  };
  for (const Case& c : cases) {
    ListMusicConfig list = List({A, B, C}, c.repeats);
    std::vector<std::string> starts;
    for (std::size_t i = 0; i < c.starts.size(); ++i) starts.push_back(Name(list.Current()));
    EXPECT_EQ(starts, c.starts) << "_countRepeatedBeforeNext " << c.repeats;
  }
}

TEST(ListMusicConfigTest, NextFollowsInOrderAndLeavesTheRepeatCount) {
  ListMusicConfig list = List({A, B, C}, 2);
  EXPECT_EQ(Name(list.Current()), "A");
  EXPECT_EQ(Name(list.Next()), "B");
  EXPECT_EQ(Name(list.Next()), "C");
  EXPECT_EQ(Name(list.Next()), "A");
  // Three calls of Next came back to A with the counter still at 1. The next start makes it 2,
  // within the limit, and the one after passes it and moves to B.
  EXPECT_EQ(list._repeated, 1);
  EXPECT_EQ(Name(list.Current()), "A") << "the second start of three keeps the track";
  EXPECT_EQ(Name(list.Current()), "B");
}

TEST(ListMusicConfigTest, AOneClipPlaylistAlwaysPlaysItsClip) {
  // The count of 0 makes every start move on, but with one clip the position wraps to the same
  // track.
  ListMusicConfig list(A);
  EXPECT_EQ(list._countRepeatedBeforeNext, 0);
  EXPECT_EQ(Name(list.Current()), "A");
  EXPECT_EQ(Name(list.Next()), "A");
  EXPECT_EQ(Name(list.Current()), "A");
}

TEST(ListMusicConfigTest, APlaylistWithoutTracksPlaysNothing) {
  ListMusicConfig list = List({}, 0);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
  ListMusicConfig outOfRange = List({A, B}, 0);
  // There are two clips, so index 7 points at none of them. Next has to come back to the first
  // one.
  outOfRange._current = 7;
  EXPECT_EQ(Name(outOfRange.Next()), "A") << "an authored index past the end wraps";
}

TEST(ListMusicConfigTest, EqualityIsClipMembershipAndRepeatCount) {
  struct Case {
    const char* what;
    ListMusicConfig mine;
    ListMusicConfig theirs;
    bool equal;
  };
  const auto a = std::make_shared<AudioClip>(*A);  // same name, another clip
  // The rule is that each clip of mine is found in theirs and the repeat counts match. {A}
  // therefore equals {A, B, C} but not the other way round, and an empty list passes because it
  // has no clip to look for.
  const Case cases[] = {
      {"same clips", List({A, B}, 0), List({A, B}, 0), true},
      {"another order", List({A, B}, 0), List({B, A}, 0), true},
      {"theirs has more", List({A}, 1), List({A, B, C}, 1), true},
      {"mine has more", List({A, B, C}, 1), List({A}, 1), false},
      {"another repeat count", List({A, B}, 0), List({A, B}, 1), false},
      {"a clip of the same name is another clip", List({A}, 0), List({a}, 0), false},
      {"no clips equal any list of that count", List({}, 0), List({C}, 0), true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.mine.Equals(&c.theirs), c.equal) << c.what;
  EXPECT_FALSE(List({A}, 0).Equals(nullptr));
}

}  // namespace
