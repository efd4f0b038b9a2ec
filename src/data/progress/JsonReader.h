#pragma once
// JsonReader: a pull reader for JSON texts this game wrote itself, far quicker than parsing into
// a tree. It accepts only what the JSON library's parser accepts and reads every value the way
// the library would (the same number kinds and conversions, the same texts), but it leaves the
// rare forms to the library: a byte order mark, an escaped member name, a \u escape of a
// surrogate, a number that does not fit 64 bits or a double, nesting deeper than kMaxDepth. On
// those, on any fault, and on any value that is not what the caller asked for, a call returns
// false and the reader is spent; the caller then hands the text to the library's parser, which
// reads the rare forms and words the faults.
//
//   JsonReader in(text);
//   int combo = 0;
//   bool ok = in.Object([&](std::string_view key) {
//     return key == "Combo" ? in.Int(combo) : in.Skip();
//   }) && in.End();
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/JsonLimits.h"

class JsonReader {
 public:
  static constexpr int kMaxDepth = engine::kJsonMaxDepth;

  explicit JsonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  // An object: member(name) -> bool is called for each member, in text order, and must read
  // the member's value. Names repeat as the text repeats them.
  template <class Member>
  bool Object(Member&& member) {
    if (!Enter('{')) return false;
    if (Take('}')) return Leave();
    std::string_view name;
    do {
      if (!Name(name) || !member(name)) return false;
    } while (Take(','));
    return Take('}') && Leave();
  }

  // An array: element() -> bool is called for each element and must read it.
  template <class Element>
  bool Array(Element&& element) {
    if (!Enter('[')) return false;
    if (Take(']')) return Leave();
    do {
      if (!element()) return false;
    } while (Take(','));
    return Take(']') && Leave();
  }

  // A whole number (no fraction, no exponent) that fits.
  bool Int(int& out);
  bool Uint(uint32_t& out);
  // Any number, converted to float as the library converts its stored integer or double.
  bool Float(float& out);
  bool Bool(bool& out);
  // A text, or null, which reads as "".
  bool TextOrNull(std::string& out);
  bool Null();
  // Any value, checked and dropped.
  bool Skip();
  // Any value, as the library's parser builds it (a later member of the same name replaces the
  // value of the first, in the first one's place).
  bool Tree(nlohmann::ordered_json& out);
  // Only white space remains.
  bool End();

 private:
  struct Number {
    enum class Kind { Unsigned, Signed, Double } kind = Kind::Unsigned;
    uint64_t u = 0;
    int64_t i = 0;
    double d = 0;
  };

  void SkipSpace();
  char Peek();  // the next byte after white space, '\0' at the end
  bool Take(char c);
  bool Enter(char open);
  bool Leave();
  bool Name(std::string_view& name);
  bool Text(std::string& out);
  bool StepOverCharacter();
  bool Escape(std::string& out);
  bool Literal(std::string_view word);
  bool ReadNumber(Number& number);

  const char* p_;
  const char* end_;
  int depth_ = 0;
  std::string scratch_;  // texts that Skip drops
};
