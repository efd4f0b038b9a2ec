/*
 * Turns path text into segments, finds the objects a path names, and writes the path of an object.
 * Searches start at PathRoots and go down one level of children per segment, where an index counts
 * from 0 among siblings of the same name. PathOf counts in the same sibling lists, so its indexes
 * mean what the searches take them to mean. Failed searches say how far the path led and what was
 * there instead.
 */
#include "app/scenario/ObjectPath.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/SceneManager.h"
#include "platform/TextExcerpt.h"

namespace app::scenario {
namespace {

// Roots under this scene name can be reached by path whichever scene is active.
constexpr const char* kKeptScene = "DontDestroyOnLoad";

// "A, B, C" of the distinct names, at most a dozen.
std::string NamesOf(const std::vector<engine::GameObject*>& objects) {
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

// A root has no parent to list its siblings, so it is counted among the roots that paths start
// from.
std::vector<engine::GameObject*> SiblingsOf(const engine::GameObject& object) {
  return object.parent() != nullptr ? object.parent()->children() : PathRoots();
}

}  // namespace

// One leading slash is optional: "/Shop/Item:2" gives Shop and then Item with index 2. Further
// empty names, as in "Shop//Item" or "Shop/", are errors. On failure `out` may already hold the
// segments before the bad one.
bool ParseObjectPath(std::string_view text, ObjectPath& out, std::string& error) {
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
    // Only digits after the last colon make an index. "a:b:2" is the name "a:b" with index 2,
    // while "Door:left" and "Door:" are names as they stand.
    const std::size_t colon = segment.rfind(':');
    if (colon != std::string_view::npos && colon + 1 < segment.size() &&
        std::all_of(segment.begin() + static_cast<long>(colon) + 1, segment.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
      auto [end, ec] = std::from_chars(segment.data() + colon + 1, segment.data() + segment.size(),
                                       parsed.index);
      // The characters are known to be digits, so the only failure left is a number that does not
      // fit the index type.
      if (ec != std::errc()) {
        error = "the index of \"" + engine::TextExcerpt(segment) + "\" is too large";
        return false;
      }
      segment = segment.substr(0, colon);
    }
    if (segment.empty()) {
      error = "an empty name in \"" + engine::TextExcerpt(text) + "\"";
      return false;
    }
    if (segment == "*") {
      // An index has been cut off by now, so a length different from the original segment shows
      // there was one: "*:2" leaves 1 character of 3.
      if (segment.size() != rest.substr(0, slash).size()) {
        error = "\"*\" takes no index, in \"" + engine::TextExcerpt(text) + "\"";
        return false;
      }
      parsed.any = true;
    }
    parsed.name = std::string(segment);
    out.segments.push_back(std::move(parsed));
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

// Until a scene is active, the roots of every scene count. After that only those of the active
// scene and the kept ones do, so an object of another loaded scene is not found by path.
std::vector<engine::GameObject*> PathRoots() {
  const std::string& active = engine::SceneManager::ActiveSceneName();
  std::vector<engine::GameObject*> roots;
  for (engine::GameObject* root : engine::GameObject::Roots())
    if (active.empty() || root->sceneName() == active || root->sceneName() == kKeptScene)
      roots.push_back(root);
  return roots;
}

bool ObjectPath::IsPattern() const {
  return std::any_of(segments.begin(), segments.end(), [](const Segment& s) { return s.any; });
}

// Takes exactly one object per level and refuses patterns, which FindObjects handles. A parsed
// path has at least one segment, so `found` is set when the loop ends.
engine::GameObject* FindObject(const ObjectPath& path, std::string& error) {
  if (path.IsPattern()) {
    error = "\"" + path.text + "\" is a pattern, not one object";
    return nullptr;
  }
  std::vector<engine::GameObject*> level = PathRoots();
  engine::GameObject* found = nullptr;
  std::string walked;
  for (const ObjectPath::Segment& segment : path.segments) {
    int seen = 0;
    found = nullptr;
    // The counter moves only on a matching name. For Item:1 among Item, Door, Item, the first Item
    // counts 0, Door is skipped and the last Item counts 1 and is taken.
    for (engine::GameObject* candidate : level)
      if (candidate->name() == segment.name && seen++ == segment.index) {
        found = candidate;
        break;
      }
    if (found == nullptr) {
      const std::string where = walked.empty() ? "the scene's roots are " : "\"" + walked + "\" holds ";
      // When the name exists but too few times, the message says so: Item:3 among two gives "only
      // 2 called "Item"", followed by the names at that level.
      error = "no object \"" + path.text + "\": " +
              (seen > 0 ? "only " + std::to_string(seen) + " called \"" + segment.name + "\"; "
                        : std::string()) +
              where + NamesOf(level);
      return nullptr;
    }
    walked += (walked.empty() ? "" : "/") + segment.name +
              (segment.index ? ":" + std::to_string(segment.index) : "");
    level = found->children();
  }
  return found;
}

// A plain path gives one object or none. A pattern gives every match, in the order of the parents
// and then of their children. An empty result comes with the reason in `error`.
std::vector<engine::GameObject*> FindObjects(const ObjectPath& path, std::string& error) {
  if (!path.IsPattern()) {
    engine::GameObject* object = FindObject(path, error);
    return object ? std::vector<engine::GameObject*>{object} : std::vector<engine::GameObject*>{};
  }
  // Level by level: the objects matched so far, each followed by its matching children.
  std::vector<engine::GameObject*> matched;
  std::vector<engine::GameObject*> candidates = PathRoots();
  std::string walked;
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    const ObjectPath::Segment& segment = path.segments[i];
    if (i > 0) {
      candidates.clear();
      for (engine::GameObject* parent : matched)
        for (engine::GameObject* child : parent->children()) candidates.push_back(child);
    }
    std::vector<engine::GameObject*> next;
    if (segment.any) {
      next = candidates;
    } else {
      // A name with an index picks the k-th of that name among each parent's children.
      std::map<const engine::GameObject*, int> seen;
      for (engine::GameObject* candidate : candidates)
        if (candidate->name() == segment.name && seen[candidate->parent()]++ == segment.index)
          next.push_back(candidate);
    }
    // Stopping at the first level without a match lets the error name the candidates that were
    // there.
    if (next.empty()) {
      const std::string where = walked.empty() ? "the scene's roots are " : "\"" + walked + "\" holds ";
      error = "no object matches \"" + path.text + "\": " + where + NamesOf(candidates);
      return {};
    }
    walked += (walked.empty() ? "" : "/") + segment.name +
              (segment.index ? ":" + std::to_string(segment.index) : "");
    matched = std::move(next);
  }
  return matched;
}

// Builds the path from the object up to its root by recursion. The index is written only when
// siblings share the name: the third of three Coins is "Coin:2", a single one just "Coin".
std::string PathOf(const engine::GameObject& object) {
  std::string segment = object.name();
  int index = 0, same = 0;
  for (const engine::GameObject* sibling : SiblingsOf(object)) {
    if (sibling->name() != object.name()) continue;
    // `same` still holds the number of namesakes before this object, which is its index; the loop
    // goes on to learn whether there are others.
    if (sibling == &object) index = same;
    ++same;
  }
  if (same > 1) segment += ":" + std::to_string(index);
  return object.parent() != nullptr ? PathOf(*object.parent()) + "/" + segment : segment;
}

}  // namespace app::scenario
