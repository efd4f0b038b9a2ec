/*
 * Parses paths such as "A/B:1", finds the object they name and writes the path of a given object.
 * An index counts from 0 among siblings of the same name. PathOf and FindObject must count over
 * the same lists in the same order, which is why both take their top level from PathRoots. Failed
 * lookups say what was present at the level where the walk stopped.
 */
#include "app/scenario/ObjectPath.h"

#include <algorithm>
#include <charconv>

#include "platform/SceneManager.h"

namespace app::scenario {
namespace {

// Roots in the scene of this name can be found whichever scene is active.
constexpr const char* kKeptScene = "DontDestroyOnLoad";

// "A, B, C" of the distinct names, at most a dozen.
std::string NamesOf(const std::vector<engine::GameObject*>& objects) {
  // A linear search keeps the names in the order they are met.
  std::vector<std::string> names;
  for (const engine::GameObject* object : objects)
    if (std::find(names.begin(), names.end(), object->name()) == names.end())
      names.push_back(object->name());
  if (names.empty()) return "nothing";
  std::string out;
  for (std::size_t i = 0; i < names.size() && i < 12; ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
  if (names.size() > 12) out += ", ...";
  return out;
}

// An object without a parent has the other path roots as its siblings, just as FindObject sees
// them.
std::vector<engine::GameObject*> SiblingsOf(const engine::GameObject& object) {
  return object.parent() != nullptr ? object.parent()->children() : PathRoots();
}

}  // namespace

bool ParseObjectPath(std::string_view text, ObjectPath& out, std::string& error) {
  // The text is kept as written for later messages. On failure `out` is already overwritten and
  // may hold the segments read so far.
  out = ObjectPath{std::string(text), {}};
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  if (rest.empty()) {
    error = "an empty path";
    return false;
  }
  while (true) {
    const std::size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    ObjectPath::Segment parsed;
    // The last colon counts, and only with nothing but digits after it: "a:b:2" is the name "a:b"
    // with index 2, while "a:b" is a plain name.
    const std::size_t colon = segment.rfind(':');
    if (colon != std::string_view::npos && colon + 1 < segment.size() &&
        std::all_of(segment.begin() + static_cast<long>(colon) + 1, segment.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      auto [end, ec] = std::from_chars(segment.data() + colon + 1, segment.data() + segment.size(),
                                       parsed.index);
      // The characters are known to be digits, so an index that does not fit is the one error
      // left.
      if (ec != std::errc()) {
        error = "the index of \"" + std::string(segment) + "\" is too large";
        return false;
      }
      segment = segment.substr(0, colon);
    }
    // Catches "A//B", a trailing slash as in "A/", and an index without a name such as ":3".
    if (segment.empty()) {
      error = "an empty name in \"" + std::string(text) + "\"";
      return false;
    }
    parsed.name = std::string(segment);
    out.segments.push_back(std::move(parsed));
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

std::vector<engine::GameObject*> PathRoots() {
  // While no scene is active the name is empty and the roots of all scenes are let through.
  const std::string& active = engine::SceneManager::ActiveSceneName();
  std::vector<engine::GameObject*> roots;
  for (engine::GameObject* root : engine::GameObject::Roots())
    if (active.empty() || root->sceneName() == active || root->sceneName() == kKeptScene)
      roots.push_back(root);
  return roots;
}

// Walks down one level per segment. A parsed path has at least one segment, so for such a path
// null comes with `error` set.
engine::GameObject* FindObject(const ObjectPath& path, std::string& error) {
  std::vector<engine::GameObject*> level = PathRoots();
  engine::GameObject* found = nullptr;
  std::string walked;
  for (const ObjectPath::Segment& segment : path.segments) {
    int seen = 0;
    found = nullptr;
    // `seen` rises only for a matching name. For "B:1" among A, B, B the first B compares 0 with 1
    // and the second 1 with 1, so the second is found.
    for (engine::GameObject* candidate : level)
      if (candidate->name() == segment.name && seen++ == segment.index) {
        found = candidate;
        break;
      }
    if (found == nullptr) {
      const std::string where = walked.empty() ? "the scene's roots are " : "\"" + walked + "\" holds ";
      // A `seen` above 0 means that the name exists but the index is too high, which the message
      // tells apart from an unknown name.
      error = "no object \"" + path.text + "\": " +
              (seen > 0 ? "only " + std::to_string(seen) + " called \"" + segment.name + "\"; "
                        : std::string()) +
              where + NamesOf(level);
      return nullptr;
    }
    // Index 0 is left out, as it is the default.
    walked += (walked.empty() ? "" : "/") + segment.name +
              (segment.index ? ":" + std::to_string(segment.index) : "");
    level = found->children();
  }
  return found;
}

// Builds the path from the object up to its root by recursion. The index is added only where
// siblings share the name: two B under A become "A/B:0" and "A/B:1", a single one "A/B".
std::string PathOf(const engine::GameObject& object) {
  std::string segment = object.name();
  int index = 0, same = 0;
  for (const engine::GameObject* sibling : SiblingsOf(object)) {
    if (sibling->name() != object.name()) continue;
    if (sibling == &object) index = same;
    ++same;
  }
  if (same > 1) segment += ":" + std::to_string(index);
  return object.parent() != nullptr ? PathOf(*object.parent()) + "/" + segment : segment;
}

}  // namespace app::scenario
