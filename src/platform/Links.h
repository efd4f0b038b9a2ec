#pragma once
// Opening a link in the system: the browser, the store or the mail app. The window backend
// installs the system's opener; headless runs (and tests) record the links instead of opening
// them. Only web, mail and store links are opened: anything else (file:, javascript:, a bare
// path) is refused with a warning, since links come from settings and downloaded promotions.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Links {
 public:
  // Returns whether the system took the link.
  using Opener = std::function<bool(const std::string& url)>;

  static bool Open(std::string_view url);
  // Null goes back to recording.
  static void SetOpener(Opener opener);
  // The links recorded since the last reset, when no system opener is installed.
  static const std::vector<std::string>& Recorded();
  // http, https, mailto and market links.
  static bool IsOpenable(std::string_view url);
};

}  // namespace engine
