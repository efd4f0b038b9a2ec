/*
 * Reads JSON text through one cursor, p_, moving towards end_, straight into typed values or,
 * through Tree, into a library tree. Every read reports failure by returning false, and the cursor
 * may then stand in the middle of a value, so a failed read generally ends the use of this reader
 * on that text. Skip and Tree look at the next character with Peek to choose the matching read,
 * and recurse for objects and lists. End tells whether only white space remains after the last
 * value.
 */
#include "data/progress/JsonReader.h"

#include <charconv>
#include <limits>

#include "platform/Utf8.h"

namespace {

// std::isdigit would be undefined for negative char values, which UTF-8 bytes are where char is
// signed.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Three bytes are enough: four hex digits reach at most 0xFFFF, and Escape has already refused
// surrogates. 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

void JsonReader::SkipSpace() {
  while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
}

// Consumes white space but not the character it returns. '\0' at the end of input starts no JSON
// value, so Skip and Tree pass it to ReadNumber, which refuses it.
char JsonReader::Peek() {
  SkipSpace();
  return p_ < end_ ? *p_ : '\0';
}

// A mismatch consumes white space only, so the caller can still try another character.
bool JsonReader::Take(char c) {
  SkipSpace();
  if (p_ == end_ || *p_ != c) return false;
  ++p_;
  return true;
}

bool JsonReader::Enter(char open) {
  // The depth test limits nesting to kMaxDepth. depth_ rises only once the bracket is taken, so a
  // failed Enter must not be paired with Leave.
  if (depth_ >= kMaxDepth || !Take(open)) return false;
  ++depth_;
  return true;
}

// Undoes one successful Enter. It does not consume the closing bracket.
bool JsonReader::Leave() {
  --depth_;
  return true;
}

bool JsonReader::End() {
  SkipSpace();
  return p_ == end_;
}

// Past one plain character of a text: an ASCII byte or a whole valid UTF-8 sequence.
bool JsonReader::StepOverCharacter() {
  // Needs p_ < end_. The cast matters because a signed char would make every non-ASCII byte
  // negative and so less than 0x80.
  if (static_cast<unsigned char>(*p_) < 0x80) {
    ++p_;
    return true;
  }
  // A length of 0 marks an invalid sequence; the cursor then stays put and the caller fails.
  const size_t length = engine::Utf8SequenceLength(p_, end_);
  p_ += length;
  return length != 0;
}

// A member name and its ':'. Names are read in place, so an escaped name is left to the library.
bool JsonReader::Name(std::string_view& name) {
  if (!Take('"')) return false;
  const char* start = p_;
  while (p_ < end_) {
    const auto c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      // The view points into the input text, so it is usable only while that text exists.
      name = std::string_view(start, static_cast<size_t>(p_ - start));
      ++p_;
      return Take(':');
    }
    if (c < 0x20 || c == '\\') return false;
    if (!StepOverCharacter()) return false;
  }
  return false;
}

// Copies unescaped stretches in one go instead of byte by byte. For a, an escaped newline and b,
// it appends "a", lets Escape add the newline, then appends "b" at the closing quote. On failure,
// out may hold part of the text.
bool JsonReader::Text(std::string& out) {
  if (!Take('"')) return false;
  out.clear();
  const char* plain = p_;  // start of the bytes taken as they are
  while (p_ < end_) {
    const auto c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      out.append(plain, static_cast<size_t>(p_ - plain));
      ++p_;
      return true;
    }
    // JSON requires control characters inside a text to be escaped.
    if (c < 0x20) return false;
    if (c == '\\') {
      out.append(plain, static_cast<size_t>(p_ - plain));
      if (!Escape(out)) return false;
      // The next stretch starts after the escape; otherwise its raw characters would be copied as
      // well.
      plain = p_;
    } else if (!StepOverCharacter()) {
      return false;
    }
  }
  return false;
}

// At the backslash of an escape; appends what it stands for.
bool JsonReader::Escape(std::string& out) {
  // The backslash and the character after it must both be present before p_[1] is read.
  if (end_ - p_ < 2) return false;
  const char kind = p_[1];
  p_ += 2;
  switch (kind) {
    case '"': out += '"'; return true;
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'u': break;
    default: return false;
  }
  if (end_ - p_ < 4) return false;
  unsigned code = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexValue(p_[i]);
    if (digit < 0) return false;
    // Each digit shifts the earlier ones by four bits: 00e9 ends as 14 * 16 + 9 = 233.
    code = code * 16 + static_cast<unsigned>(digit);
  }
  if (code >= 0xD800 && code <= 0xDFFF) return false;  // surrogates: left to the library
  p_ += 4;
  AppendUtf8(out, code);
  return true;
}

// A mismatch leaves the cursor at the start of the word, which lets Bool try "false" after "true".
// What follows the word is not checked, so "nullx" leaves the x for the next read.
bool JsonReader::Literal(std::string_view word) {
  SkipSpace();
  // The length is compared first so that the view cannot reach past end_.
  if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
    return false;
  p_ += word.size();
  return true;
}

// The library's number kinds: a whole number is unsigned, or signed when it has a minus sign;
// anything with a fraction or an exponent is a double.
bool JsonReader::ReadNumber(Number& number) {
  SkipSpace();
  // The text is checked against the JSON grammar before conversion, because from_chars also
  // accepts forms JSON forbids, such as "01" or "inf".
  const char* start = p_;
  const bool negative = p_ < end_ && *p_ == '-';
  if (negative) ++p_;
  if (p_ == end_ || !IsDigit(*p_)) return false;
  // A leading zero ends the whole part: "012" reads as 0 and leaves "12" for the next read.
  if (*p_ == '0') {
    ++p_;
  } else {
    while (p_ < end_ && IsDigit(*p_)) ++p_;
  }
  bool whole = true;
  if (p_ < end_ && *p_ == '.') {
    whole = false;
    ++p_;
    // At least one digit must follow the point, so "1." fails.
    if (p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ < end_ && IsDigit(*p_)) ++p_;
  }
  if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
    whole = false;
    ++p_;
    if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    while (p_ < end_ && IsDigit(*p_)) ++p_;
  }
  std::from_chars_result result;
  if (!whole) {
    number.kind = Number::Kind::Double;
    // from_chars ignores the locale, so the decimal separator is a point everywhere.
    result = std::from_chars(start, p_, number.d);
  } else if (negative) {
    number.kind = Number::Kind::Signed;
    result = std::from_chars(start, p_, number.i);
  } else {
    number.kind = Number::Kind::Unsigned;
    result = std::from_chars(start, p_, number.u);
  }
  // Out of range: the library keeps such a number as a double (or an infinity); left to it.
  return result.ec == std::errc() && result.ptr == p_;
}

// Accepts only numbers written without fraction or exponent, so 2.0 and 1e3 fail. One bound per
// kind is enough: an unsigned number cannot be too low, and a signed one carries a minus sign and
// cannot be too high.
bool JsonReader::Int(int& out) {
  Number n;
  if (!ReadNumber(n)) return false;
  if (n.kind == Number::Kind::Unsigned && n.u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
    out = static_cast<int>(n.u);
    return true;
  }
  if (n.kind == Number::Kind::Signed && n.i >= std::numeric_limits<int>::min()) {
    out = static_cast<int>(n.i);
    return true;
  }
  return false;
}

bool JsonReader::Uint(uint32_t& out) {
  Number n;
  // Anything with a minus sign is of the Signed kind, so even -0 is refused.
  if (!ReadNumber(n) || n.kind != Number::Kind::Unsigned || n.u > std::numeric_limits<uint32_t>::max())
    return false;
  out = static_cast<uint32_t>(n.u);
  return true;
}

bool JsonReader::Float(float& out) {
  Number n;
  if (!ReadNumber(n)) return false;
  // All three kinds are accepted, so 3 and 3.0 give the same float.
  switch (n.kind) {
    case Number::Kind::Unsigned: out = static_cast<float>(n.u); break;
    case Number::Kind::Signed: out = static_cast<float>(n.i); break;
    case Number::Kind::Double: out = static_cast<float>(n.d); break;
  }
  return true;
}

bool JsonReader::Bool(bool& out) {
  if (Literal("true")) {
    out = true;
    return true;
  }
  if (Literal("false")) {
    out = false;
    return true;
  }
  return false;
}

bool JsonReader::Null() { return Literal("null"); }

bool JsonReader::TextOrNull(std::string& out) {
  // Peek decides up front, because a failed Text may already have consumed the opening quote. Null
  // becomes an empty text, so the caller cannot tell the two apart.
  if (Peek() == '"') return Text(out);
  if (!Null()) return false;
  out.clear();
  return true;
}

// Still checks the value it passes over, so a malformed one gives false. Texts are decoded into
// scratch_, whose content is overwritten each time.
bool JsonReader::Skip() {
  switch (Peek()) {
    case '{': return Object([this](std::string_view) { return Skip(); });
    case '[': return Array([this] { return Skip(); });
    case '"': return Text(scratch_);
    case 't': return Literal("true");
    case 'f': return Literal("false");
    case 'n': return Literal("null");
    default: {
      Number n;
      return ReadNumber(n);
    }
  }
}

// Builds the tree from the inside out: each member or element is read into its own value and moved
// into the parent only if it succeeded. On failure, out can hold the part read so far.
bool JsonReader::Tree(nlohmann::ordered_json& out) {
  using json = nlohmann::ordered_json;
  switch (Peek()) {
    case '{': {
      out = json::object();
      // Room for the members up front: growing the member list copies every member's tree.
      out.get_ref<json::object_t&>().reserve(16);
      return Object([&](std::string_view name) {
        json value;
        if (!Tree(value)) return false;
        // A repeated name overwrites the earlier value, so the last one wins but keeps the first
        // one's place.
        out[std::string(name)] = std::move(value);
        return true;
      });
    }
    case '[': {
      out = json::array();
      return Array([&] {
        json value;
        if (!Tree(value)) return false;
        out.push_back(std::move(value));
        return true;
      });
    }
    case '"': {
      std::string text;
      if (!Text(text)) return false;
      out = std::move(text);
      return true;
    }
    case 't':
    case 'f': {
      bool value = false;
      if (!Bool(value)) return false;
      out = value;
      return true;
    }
    case 'n':
      out = nullptr;
      return Null();
    default: {
      Number n;
      if (!ReadNumber(n)) return false;
      // Keeps the kind as written: 5 is stored as unsigned, -5 as signed and 5.0 as a double.
      switch (n.kind) {
        case Number::Kind::Unsigned: out = n.u; break;
        case Number::Kind::Signed: out = n.i; break;
        case Number::Kind::Double: out = n.d; break;
      }
      return true;
    }
  }
}
