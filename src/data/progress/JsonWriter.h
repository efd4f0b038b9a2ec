#pragma once
// JsonWriter: compact JSON text written straight into a string, byte for byte as the JSON
// library's dump() writes the same values: no spaces; texts as UTF-8 with only '"', '\' and the
// control characters escaped (\b \t \n \f \r, the others as \u00xx); integers in decimal; other
// numbers in the library's own number form. A record written member by member therefore reads
// exactly like the tree it replaces, without building the tree.
//
//   JsonWriter out;
//   out.BeginObject();
//   out.Key("Coins");
//   out.Uint(1500);
//   out.EndObject();
//   std::string text = out.Take();  // {"Coins":1500}
//
// The writer places the commas; the caller keeps the shape: Key before every member value, one
// value (or Begin...End) per member or element.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);

  void String(std::string_view text);
  void Int(int64_t value);
  void Uint(uint64_t value);
  void Bool(bool value);
  void Null();
  // Stored as the double nearest the float's shortest decimal form, so 0.95f is written 0.95 and
  // not 0.949999988079071; NaN and the infinities as null.
  void Float(float value);
  // A whole tree, as its dump() writes it.
  void Value(const nlohmann::ordered_json& value);

  // False once a text (a value or a key) was not valid UTF-8. Its bytes were copied as they
  // were, so the text written is not JSON; the library would have refused to write it.
  bool Utf8Valid() const { return utf8Valid_; }
  void Reserve(size_t bytes) { out_.reserve(bytes); }
  std::string Take() { return std::move(out_); }

 private:
  void Separate();  // the comma before a member or element that follows another
  void Quoted(std::string_view text);
  void Number(double value);

  std::string out_;
  bool needComma_ = false;
  bool utf8Valid_ = true;
};
