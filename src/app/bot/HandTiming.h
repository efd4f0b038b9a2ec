#pragma once
// HandTiming: how long the bot's hand takes for a gesture, as a person's would, by skill (0, a
// first-time player, to 1, a practised one).
//
// A gesture starts after a reaction time (from kNoviceReaction at skill 0 down to 4 frames at 1).
// Then every movement of the hand, to the point it presses and, in a drag, on to the point it
// lets go, takes the time Fitts' law gives for reaching a target of width W at distance D:
//
//     MT = k * (a + b * log2(D / W + 1)),   a = 0.1 s, b = 0.15 s/bit (a touch screen),
//
// with k, the hand's slowness, 2 for a first-time player and 1 at skill 1: a far, small target
// takes longer than a near, wide one, and a novice twice as long as a practised hand. D and W
// are in screen pixels; a width of 0 or less counts as kSmallestWidth.
namespace bot {

class HandTiming {
 public:
  static constexpr float kNoviceReaction = 0.9f;  // seconds
  static constexpr int kFastestReactionFrames = 4;
  static constexpr float kFittsA = 0.1f;          // seconds
  static constexpr float kFittsB = 0.15f;         // seconds per bit
  static constexpr float kNoviceSlowness = 2.f;
  static constexpr float kSmallestWidth = 8.f;    // pixels

  explicit HandTiming(float skill);

  // Frames (of 1/60 s) between the end of one gesture and the start of the next.
  int ReactionFrames() const { return _reactionFrames; }
  // Seconds, and whole frames (at least 1), to move the hand `distance` pixels onto a target
  // `width` pixels wide.
  float MoveSeconds(float distance, float width) const;
  int MoveFrames(float distance, float width) const;

 private:
  float _slowness;
  int _reactionFrames;
};

}  // namespace bot
