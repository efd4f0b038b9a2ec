#pragma once
// The special visitors of one day as the bot's day line counts them: by kind, how many came and
// how many the player dealt with (the bum fed, the cat fed, the bird tapped away before its stay
// was up, the spider tapped away while it hung).
//   "visitors":{"bum":{"seen":1,"dealt":1},"cat":{...},"bird":{...},"spider":{...}}
#include <array>

#include <nlohmann/json.hpp>

namespace bot {

enum class VisitorKind { Bum = 0, Cat = 1, Bird = 2, Spider = 3 };

struct VisitorTally {
  struct Count {
    int seen = 0;
    int dealt = 0;
  };
  std::array<Count, 4> kinds{};

  Count& operator[](VisitorKind kind) { return kinds[static_cast<std::size_t>(kind)]; }
  const Count& operator[](VisitorKind kind) const { return kinds[static_cast<std::size_t>(kind)]; }

  nlohmann::ordered_json ToJson() const;
};

}  // namespace bot
