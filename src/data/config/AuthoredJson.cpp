#include "data/config/AuthoredJson.h"

#include <cstddef>
#include <string_view>
#include <vector>

#include "data/config/ConfigReadContext.h"
#include "platform/JsonLimits.h"
#include "platform/Resources.h"

namespace {

using Json = nlohmann::ordered_json;

// Follows the parser through the text and remembers where it is: the member or element of every
// open object and array. The parser stops at the first fault, and the path then names the value
// it was reading.
class PathTracker final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& name) override {
    open_.back().key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

  std::string Path() const {
    std::string path;
    for (const Container& container : open_) {
      if (container.array) {
        path += "[" + std::to_string(container.next) + "]";
      } else if (!container.key.empty()) {
        if (!path.empty()) path += '.';
        path += container.key;
      }
    }
    return path;
  }

 private:
  struct Container {
    bool array = false;
    std::size_t next = 0;  // of an array: the position of the element being read
    std::string key;       // of an object: the member being read
  };

  // A value is done: an array moves on to its next element.
  bool Value() {
    if (!open_.empty() && open_.back().array) ++open_.back().next;
    return true;
  }
  bool Open(bool array) {
    open_.push_back({array, 0, {}});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return Value();
  }

  std::vector<Container> open_;
};

// The JSON path ("Restaurants[0].Levels[3]") of the value at which parsing `text` fails; empty
// when the text parses, or fails before its first value.
std::string JsonPathOfFault(std::string_view text) {
  PathTracker tracker;
  if (Json::sax_parse(text, &tracker)) return {};
  return tracker.Path();
}

}  // namespace

std::optional<Json> LoadAuthoredJson(const std::string& asset) {
  const std::optional<std::string> text = engine::Resources::LoadText(asset);
  if (!text) {
    ConfigReadContext(asset).Error("there is no such asset in " + engine::Resources::Root().string() + ".");
    return std::nullopt;
  }
  std::string error;
  if (std::optional<Json> json = engine::ParseJsonText<Json>(*text, error)) return json;
  // A text nested too deep is refused before the parser sees it, and has no path to name.
  const std::string path = engine::JsonDepth(*text) > engine::kJsonMaxDepth ? "" : JsonPathOfFault(*text);
  ConfigReadContext(asset, path).Error(asset + ".json is not valid JSON: " + error);
  return std::nullopt;
}
