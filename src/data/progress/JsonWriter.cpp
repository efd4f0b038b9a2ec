/*
 * Appends JSON tokens to one string as the calls arrive, with no stack of open containers: a
 * single flag, needComma_, carries all the state between tokens. An opening bracket or a key
 * clears the flag, and a finished value or closing bracket sets it. Value walks a tree by
 * recursing through the same public calls, so trees and hand-written members can be mixed in one
 * output. Keys and texts both pass through Quoted, which also notes invalid UTF-8.
 */
#include "data/progress/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/Utf8.h"

// Leaves needComma_ as it is, so a second call before the flag is cleared would write a second
// comma.
void JsonWriter::Separate() {
  if (needComma_) out_ += ',';
}

void JsonWriter::BeginObject() {
  Separate();
  out_ += '{';
  needComma_ = false;
}

void JsonWriter::EndObject() {
  out_ += '}';
  needComma_ = true;
}

void JsonWriter::BeginArray() {
  Separate();
  out_ += '[';
  needComma_ = false;
}

void JsonWriter::EndArray() {
  out_ += ']';
  needComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
  Separate();
  Quoted(name);
  out_ += ':';
  // The value after the colon belongs to this key, so its own Separate must add nothing.
  needComma_ = false;
}

void JsonWriter::String(std::string_view text) {
  Separate();
  Quoted(text);
  needComma_ = true;
}

void JsonWriter::Int(int64_t value) {
  Separate();
  // The longest 64-bit value takes 20 characters, sign included, so the conversion always fits.
  // to_chars adds no terminator, hence the length from its end pointer.
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, static_cast<size_t>(end - digits));
  needComma_ = true;
}

void JsonWriter::Uint(uint64_t value) {
  Separate();
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, static_cast<size_t>(end - digits));
  needComma_ = true;
}

void JsonWriter::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
  needComma_ = true;
}

void JsonWriter::Null() {
  Separate();
  out_ += "null";
  needComma_ = true;
}

void JsonWriter::Float(float value) {
  if (!std::isfinite(value)) return Null();
  // The conversion may use all but the last byte, which stays free for the terminator strtod
  // needs.
  char shortest[32];
  *std::to_chars(shortest, shortest + sizeof shortest - 1, value).ptr = '\0';
  Number(std::strtod(shortest, nullptr));
}

// The library's number form is not always the shortest one (its digit generator gives
// 0.0010078369000000001 for the double nearest 0.0010078369), so its own formatter writes it:
// the digits its dump() gives, without the tree and the string dump() makes for them.
void JsonWriter::Number(double value) {
  // Checked before Separate because Null places its own comma.
  if (!std::isfinite(value)) return Null();
  Separate();
  char digits[64];
  const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
  out_.append(digits, static_cast<size_t>(end - digits));
  needComma_ = true;
}

void JsonWriter::Value(const nlohmann::ordered_json& value) {
  using Type = nlohmann::ordered_json::value_t;
  switch (value.type()) {
    case Type::object:
      BeginObject();
      for (auto it = value.begin(); it != value.end(); ++it) {
        Key(it.key());
        Value(it.value());
      }
      EndObject();
      return;
    case Type::array:
      BeginArray();
      for (const auto& element : value) Value(element);
      EndArray();
      return;
    case Type::string:
      return String(value.get_ref<const std::string&>());
    case Type::boolean:
      return Bool(value.get<bool>());
    case Type::number_integer:
      return Int(value.get<int64_t>());
    case Type::number_unsigned:
      return Uint(value.get<uint64_t>());
    case Type::number_float:
      return Number(value.get<double>());
    case Type::null:
      return Null();
    default:  // binary and discarded values, which no record holds
      Separate();
      out_ += value.dump();
      needComma_ = true;
      return;
  }
}

// Copies unescaped stretches in one append: plain marks where the pending stretch starts and p
// scans ahead. For a"b it appends a, then the escaped quote, then b at the end.
void JsonWriter::Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* plain = p;  // start of the bytes copied as they are
  while (p < end) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x80) {
      const size_t length = engine::Utf8SequenceLength(p, end);
      if (length == 0) utf8Valid_ = false;
      // An invalid byte is stepped over singly and stays in the pending stretch, so scanning
      // resumes at the next byte.
      p += length == 0 ? 1 : length;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++p;
      continue;
    }
    out_.append(plain, static_cast<size_t>(p - plain));
    out_ += '\\';
    switch (c) {
      case '"': out_ += '"'; break;
      case '\\': out_ += '\\'; break;
      case '\b': out_ += 'b'; break;
      case '\t': out_ += 't'; break;
      case '\n': out_ += 'n'; break;
      case '\f': out_ += 'f'; break;
      case '\r': out_ += 'r'; break;
      default:
        out_ += "u00";
        out_ += kHex[c >> 4];
        out_ += kHex[c & 0xF];
    }
    // The next stretch starts after the escaped byte, which is already written.
    plain = ++p;
  }
  out_.append(plain, static_cast<size_t>(p - plain));
  out_ += '"';
}
