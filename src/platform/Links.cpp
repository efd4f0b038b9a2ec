/*
 * Checks a link and passes it to the installed opener or, with none set, logs and records it.
 * State() holds the opener and the recorded list and registers its reset hook on first use.
 */
#include "platform/Links.h"

#include <algorithm>
#include <cctype>

#include "platform/Log.h"
#include "platform/ResetHooks.h"

namespace engine {
namespace {

struct LinksState {
  Links::Opener opener;
  std::vector<std::string> recorded;
};

LinksState& State() {
  static LinksState* state = [] {
    // The system opener is wiring, not session state: a reset keeps it.
    AddResetHook([] { State().recorded.clear(); });
    return new LinksState();
  }();
  return *state;
}

std::string LowerScheme(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

}  // namespace

bool Links::IsOpenable(std::string_view url) {
  const std::string scheme = LowerScheme(url);
  const bool known = scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "market";
  // The cast keeps bytes from 0x80 up from turning negative, and so counting as control
  // characters, where char is signed; UTF-8 text passes.
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  // Something must follow the colon: "http:" has length 5, which is not more than 4 + 1, so it is
  // refused.
  return known && clean && url.size() > scheme.size() + 1;
}

bool Links::Open(std::string_view url) {
  if (!IsOpenable(url)) {
    Log::Warning("Links: not a web, mail or store link, not opened: \"" + std::string(url) + "\"");
    return false;
  }
  LinksState& state = State();
  if (state.opener) {
    const bool opened = state.opener(std::string(url));
    if (!opened) Log::Warning("Links: the system could not open " + std::string(url));
    return opened;
  }
  Log::Message("Links: open " + std::string(url));
  // Without an opener, recording the link counts as success.
  state.recorded.emplace_back(url);
  return true;
}

void Links::SetOpener(Opener opener) { State().opener = std::move(opener); }

const std::vector<std::string>& Links::Recorded() { return State().recorded; }

}  // namespace engine
