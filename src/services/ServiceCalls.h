#pragma once
// The calls the menus make into services that the desktop build does not have yet: the rating
// prompt, the other games of the maker and the feedback mail. Each is written to the log
// ("Service: <what>") and counted, so that a scenario or a test sees that the button reached the
// service; the services replace these bodies when they are built.
#include <string>
#include <vector>

namespace Rate {
class RateController {
 public:
  // The player asks to rate the game.
  static void Rate();
};
}  // namespace Rate

namespace MoreGames {
class MoreGamesController {
 public:
  // The player opens the maker's other games.
  static void Open();
};
}  // namespace MoreGames

namespace Mail {
class Mail {
 public:
  // The feedback mail to the support address.
  static void Send();
};
}  // namespace Mail

namespace ServiceCalls {
// The calls made since the process started (or the last test reset).
const std::vector<std::string>& Made();
}  // namespace ServiceCalls
