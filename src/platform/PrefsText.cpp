/*
 * Reads the text of a JSON object into preferences without building a tree. ReadPrefsText checks
 * the nesting depth, then lets the JSON library's parser call PrefsReader for each token. The
 * reader tracks how many containers are open and records a member only at depth 1, either with its
 * value or as dropped. Results gather in the reader and reach the caller's output through Finish,
 * which runs only after a successful parse, so a failed read leaves that output empty.
 */
#include "platform/PrefsText.h"

#include <climits>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/JsonLimits.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Takes the members of the top-level object as the parser meets them; the insides of nested
// values are only counted, so that their end is known.
class PrefsReader final : public nlohmann::json_sax<Json> {
 public:
  explicit PrefsReader(PrefsText& out) : out_(out) {}

  bool null() override { return Dropped(); }
  bool boolean(bool) override { return Dropped(); }
  bool number_integer(number_integer_t n) override {
    return n >= INT_MIN && n <= INT_MAX ? Kept(static_cast<int>(n)) : Dropped();
  }
  // The library reports non-negative integers here and negative ones through number_integer, so
  // each handler needs its own range check: 2147483647 is kept, 2147483648 is dropped.
  bool number_unsigned(number_unsigned_t n) override {
    return n <= static_cast<std::uint64_t>(INT_MAX) ? Kept(static_cast<int>(n)) : Dropped();
  }
  bool number_float(number_float_t, const string_t&) override { return Dropped(); }
  bool string(string_t& text) override { return Kept(std::move(text)); }
  bool binary(binary_t&) override { return Dropped(); }

  bool start_object(std::size_t) override {
    ++depth_;
    return true;
  }
  bool key(string_t& name) override {
    // Keys inside nested values are skipped, because Close still needs the outer member's key when
    // that value ends.
    if (depth_ == 1) key_ = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override {
    if (depth_ == 0) return NotAnObject();
    ++depth_;
    return true;
  }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error_ = std::string("is not valid JSON (") + e.what() + ")";
    return false;
  }

  // Called once the parse is over: each key once, in the file's order.
  void Finish() {
    for (Member& member : members_) {
      if (member.kept) out_.values.emplace_back(std::move(member.key), std::move(member.value));
      else out_.dropped.push_back(std::move(member.key));
    }
  }
  const std::string& error() const { return error_; }

 private:
  struct Member {
    std::string key;
    PrefsValue value;
    bool kept = false;
  };

  bool Kept(PrefsValue value) {
    if (depth_ == 0) return NotAnObject();
    if (depth_ == 1) Add(std::move(value), true);
    return true;
  }
  bool Dropped() {
    if (depth_ == 0) return NotAnObject();
    if (depth_ == 1) Add(PrefsValue(), false);
    return true;
  }
  bool Close() {
    --depth_;
    // For {"a": [1]} the depth goes 1, 2, 1, and "a" is recorded here as dropped. The outer
    // object's own end gives 0 and records nothing.
    if (depth_ == 1) Add(PrefsValue(), false);  // the nested value of a member has ended
    return true;
  }
  bool NotAnObject() {
    error_ = "does not hold a JSON object";
    return false;
  }
  void Add(PrefsValue value, bool kept) {
    // A repeated key finds its first place and overwrites the value and the kept flag there, so
    // {"a": 1, "b": 2, "a": null} ends with "a" dropped.
    const auto [at, added] = index_.try_emplace(key_, members_.size());
    if (added) members_.push_back(Member{key_, std::move(value), kept});
    else members_[at->second] = Member{key_, std::move(value), kept};
  }

  PrefsText& out_;
  int depth_ = 0;  // containers open
  std::string key_;  // of the member being read
  std::vector<Member> members_;
  std::map<std::string, std::size_t, std::less<>> index_;  // key -> place in members_
  std::string error_;
};

}  // namespace

bool ReadPrefsText(std::string_view text, PrefsText& out, std::string& error) {
  out = PrefsText{};
  if (JsonDepth(text) > kJsonMaxDepth) {
    error = "is nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
    return false;
  }
  PrefsReader reader(out);
  bool read = false;
  try {
    read = Json::sax_parse(text, &reader);
  } catch (const std::exception& e) {
    error = std::string("is not valid JSON (") + e.what() + ")";
    out = PrefsText{};
    return false;
  }
  // A handler returns false only through parse_error or NotAnObject, and both set the reader's
  // error first.
  if (!read) {
    error = reader.error();
    out = PrefsText{};
    return false;
  }
  reader.Finish();
  return true;
}

}  // namespace engine
