#pragma once
// The text of a preferences file: one JSON object whose members are the preferences, each a text
// or an int. The store (Prefs.h) reads its file with it, and so does whoever needs every key of a
// stored file (the scenario runner's state dump and recordings).
//
// The text is read in one pass over the JSON library's event interface and no tree is built: the
// ordered JSON tree looks every new member up among those before it, which makes a file of many
// keys take quadratic time, and a tree of a nested value is work thrown away. A value that is
// neither a text nor an int (a float, a bool, null, an array, an object, an integer outside int)
// is dropped; its key is listed.
//
//   PrefsText content;
//   if (!ReadPrefsText(text, content, error)) ...   // "is not valid JSON (...)", "does not hold
//                                                   // a JSON object", "is nested deeper than N
//                                                   // levels"
//
// Each key is either in `values` or in `dropped`, once, in the order of its first appearance in
// the file; a key given twice counts with its last value.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using PrefsValue = std::variant<std::string, int>;

struct PrefsText {
  std::vector<std::pair<std::string, PrefsValue>> values;
  std::vector<std::string> dropped;
};

// False, with the fault in `error` (a phrase that follows the file's name), when the text nests
// deeper than kJsonMaxDepth (JsonLimits.h), is not JSON or does not hold a JSON object.
bool ReadPrefsText(std::string_view text, PrefsText& out, std::string& error);

}  // namespace engine
