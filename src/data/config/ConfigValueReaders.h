#pragma once
// The building blocks of the configuration readers: one ReadValue per kind of field, and
// RecordReader, which reads the named fields of one record. A record with a field table
// (RecordFields.h) reads as a kind of its own: every field of its table, by name.
//
// Every ReadValue reads one JSON value into `value`. A value of the wrong kind (text where a
// number belongs, an unknown enumeration name, a negative count) reports one error through the
// context and leaves `value` as it was; the function then returns false. Nothing here throws: an
// exception of the JSON library while a field is read is that field's error.
//
// Accepted forms:
//   int, uint32_t   whole numbers (2 or 2.0); uint32_t refuses negatives
//   float           any number
//   bool            true / false
//   text            a JSON string
//   enumerations    the value's number or its name ("Bun" or 0)
//   records         an object of the record's fields (Money: {"Coins": n, "Crystals": n}); a
//                   field left out keeps its value
//   pictures        the sprite's name, resolved through the resources; null or "" for none
//   lists           a JSON array; a bad element keeps its initial value and its position
//   maps            a plain object {"CountUnits": 2, ...}, added in order, or the map's stored
//                   fields {"_Buckets": [...], ...}, used as stored (pictures in a stored map
//                   resolve through the map's own picture resolver)
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Money.h"
#include "data/SerializableDictionary.h"
#include "data/config/ConfigReadContext.h"
#include "data/config/EnumNames.h"
#include "data/config/RecordFields.h"
#include "platform/Sprite.h"

using ConfigJson = nlohmann::ordered_json;

// How a JSON value reads in an error line: text "abc", 2.5, true, null, an object, a list.
std::string DescribeJson(const ConfigJson& json);

bool ReadValue(const ConfigJson& json, int& value, ConfigReadContext& context);
bool ReadValue(const ConfigJson& json, uint32_t& value, ConfigReadContext& context);
bool ReadValue(const ConfigJson& json, float& value, ConfigReadContext& context);
bool ReadValue(const ConfigJson& json, bool& value, ConfigReadContext& context);
bool ReadValue(const ConfigJson& json, std::string& value, ConfigReadContext& context);
bool ReadValue(const ConfigJson& json, Money& value, ConfigReadContext& context);
bool ReadValue(const ConfigJson& json, engine::SpritePtr& value, ConfigReadContext& context);

// The whole number a JSON value holds (2 or 2.0), if it holds one.
bool TryGetWholeNumber(const ConfigJson& json, long long& number);

template <class E>
  requires std::is_enum_v<E>
bool ReadValue(const ConfigJson& json, E& value, ConfigReadContext& context) {
  const std::string type(EnumNames<E>::Type);
  if (json.is_string()) {
    if (TryParseEnum(json.get_ref<const std::string&>(), value)) return true;
    context.Error("unknown " + type + " name " +
                  json.dump(-1, ' ', false, ConfigJson::error_handler_t::replace) + ".");
    return false;
  }
  long long number = 0;
  if (TryGetWholeNumber(json, number)) {
    if (IsEnumValue<E>(number)) {
      value = static_cast<E>(number);
      return true;
    }
    context.Error("no " + type + " has the value " + DescribeJson(json) + ".");
    return false;
  }
  context.Error("expected a " + type + " name or number, found " + DescribeJson(json) + ".");
  return false;
}

template <class T>
bool ReadValue(const ConfigJson& json, std::vector<T>& value, ConfigReadContext& context) {
  if (!json.is_array()) {
    context.Error("expected a list, found " + DescribeJson(json) + ".");
    return false;
  }
  std::vector<T> list;
  list.reserve(json.size());
  bool clean = true;
  for (size_t i = 0; i < json.size(); ++i) {
    ConfigReadContext::Scope scope(context, i);
    clean = ReadValue(json[i], list.emplace_back(), context) && clean;
  }
  value = std::move(list);
  return clean;
}

template <class T>
bool ReadValue(const ConfigJson& json, SerializableDictionary<std::string, T>& value,
               ConfigReadContext& context) {
  if (!json.is_object()) {
    context.Error("expected an object of named values, found " + DescribeJson(json) + ".");
    return false;
  }
  SerializableDictionary<std::string, T> map;
  if (json.contains("_Buckets")) {
    std::string error;
    if (!SerializableDictionary<std::string, T>::FromJson(json, map, error)) {
      context.Error("unreadable stored map: " + error);
      return false;
    }
    value = std::move(map);
    return true;
  }
  bool clean = true;
  for (const auto& [key, item] : json.items()) {
    ConfigReadContext::Scope scope(context, key);
    T entry{};
    if (ReadValue(item, entry, context))
      map.Set(key, std::move(entry));
    else
      clean = false;
  }
  value = std::move(map);
  return clean;
}

// Reads the fields of one record from a JSON object:
//
//   RecordReader fields(json, context);
//   fields.Field("DayTime", level.DayTime);
//   fields.Field("Client", level.Client);
//   fields.WarnUnknownFields();
//
// An absent field keeps its value. A value that is not an object is one error, and then no field
// is read.
class RecordReader {
 public:
  RecordReader(const ConfigJson& json, ConfigReadContext& context);

  bool IsObject() const { return object_; }

  template <class T>
  void Field(std::string_view name, T& value) {
    known_.push_back(name);
    if (!object_) return;
    const auto it = json_.find(std::string(name));
    if (it == json_.end()) return;
    ConfigReadContext::Scope scope(context_, name);
    try {
      ReadValue(*it, value, context_);
    } catch (const nlohmann::json::exception& e) {  // from JSON read on the way (a picture's, say)
      context_.Error(std::string("the JSON library failed: ") + e.what());
    }
  }

  // One warning for every field of the object that no Field call named: a typo in authored data
  // must be visible.
  void WarnUnknownFields();

 private:
  const ConfigJson& json_;
  ConfigReadContext& context_;
  bool object_;
  std::vector<std::string_view> known_;
};

// Every field of the record's table, in table order; fields of the object that the table does not
// name are warned about.
template <class R>
  requires IsRecord<R>
bool ReadValue(const ConfigJson& json, R& value, ConfigReadContext& context) {
  const int errors = context.ErrorCount();
  RecordReader fields(json, context);
  ForEachField<R>([&](const auto& field) { fields.Field(field.name, value.*field.member); });
  fields.WarnUnknownFields();
  return context.ErrorCount() == errors;
}
