/*
 * Converts single JSON values into typed fields and supports the reading of whole records. Each
 * scalar reader checks the JSON kind first and assigns only after the check passes, which is what
 * keeps the old value on an error. Whole numbers share one path: TryGetWholeNumber extracts a long
 * long, then ReadWholeNumber fits it to the field's type. RecordReader gathers the field names it
 * is asked for, so the leftover keys can be reported last.
 */
#include "data/config/ConfigValueReaders.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/config/ConfigFields.h"
#include "platform/Resources.h"

std::string DescribeJson(const ConfigJson& json) {
  // A text that is not UTF-8 cannot come from a parsed file, but must not throw either.
  const auto dump = [&] { return json.dump(-1, ' ', false, ConfigJson::error_handler_t::replace); };
  switch (json.type()) {
    case ConfigJson::value_t::string:
      return "text " + dump();
    case ConfigJson::value_t::object:
      return "an object";
    case ConfigJson::value_t::array:
      return "a list";
    default:
      return dump();
  }
}

// Leaves `number` untouched on failure. 2 and 2.0 both give 2; 2.5 and "2" give false.
bool TryGetWholeNumber(const ConfigJson& json, long long& number) {
  if (json.is_number_integer()) {
    // Unsigned values beyond the signed range do not fit any field; treat them as out of range.
    if (json.is_number_unsigned() &&
        json.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      return false;
    number = json.get<long long>();
    return true;
  }
  if (json.is_number_float()) {
    const double real = json.get<double>();
    // NaN fails the first test because it never equals itself, and infinity fails the second. The
    // bound sits just below 2^53, up to which a double holds whole numbers exactly, and it keeps
    // the cast below within range.
    if (std::trunc(real) != real || std::abs(real) > 9.0e15) return false;
    number = static_cast<long long>(real);
    return true;
  }
  return false;
}

namespace {

template <class Whole>
bool ReadWholeNumber(const ConfigJson& json, Whole& value, ConfigReadContext& context,
                     std::string_view expected) {
  long long number = 0;
  // The range test runs in long long, before narrowing, so nothing wraps: 3000000000 is accepted
  // for uint32_t but refused for int, and -1 is refused for uint32_t.
  if (!TryGetWholeNumber(json, number) || number < std::numeric_limits<Whole>::min() ||
      number > static_cast<long long>(std::numeric_limits<Whole>::max())) {
    context.Error("expected " + std::string(expected) + ", found " + DescribeJson(json) + ".");
    return false;
  }
  value = static_cast<Whole>(number);
  return true;
}

}  // namespace

bool ReadValue(const ConfigJson& json, int& value, ConfigReadContext& context) {
  return ReadWholeNumber(json, value, context, "a whole number");
}

bool ReadValue(const ConfigJson& json, uint32_t& value, ConfigReadContext& context) {
  return ReadWholeNumber(json, value, context, "a whole number not below 0");
}

bool ReadValue(const ConfigJson& json, float& value, ConfigReadContext& context) {
  if (!json.is_number()) {
    context.Error("expected a number, found " + DescribeJson(json) + ".");
    return false;
  }
  value = json.get<float>();
  return true;
}

bool ReadValue(const ConfigJson& json, bool& value, ConfigReadContext& context) {
  if (!json.is_boolean()) {
    context.Error("expected true or false, found " + DescribeJson(json) + ".");
    return false;
  }
  value = json.get<bool>();
  return true;
}

bool ReadValue(const ConfigJson& json, std::string& value, ConfigReadContext& context) {
  if (!json.is_string()) {
    context.Error("expected text, found " + DescribeJson(json) + ".");
    return false;
  }
  value = json.get<std::string>();
  return true;
}

bool ReadValue(const ConfigJson& json, Money& value, ConfigReadContext& context) {
  // The explicit <Money> selects the record template; a plain call would choose this overload
  // again and recurse without end.
  return ReadValue<Money>(json, value, context);
}

bool ReadValue(const ConfigJson& json, engine::SpritePtr& value, ConfigReadContext& context) {
  if (json.is_null()) {
    value = nullptr;
    return true;
  }
  if (!json.is_string()) {
    context.Error("expected a picture name, found " + DescribeJson(json) + ".");
    return false;
  }
  const std::string& name = json.get_ref<const std::string&>();
  // The result is true whatever LoadSprite returns; it only tells that the JSON held a usable
  // form.
  value = name.empty() ? nullptr : engine::Resources::LoadSprite(name);
  return true;
}

RecordReader::RecordReader(const ConfigJson& json, ConfigReadContext& context)
    : json_(json), context_(context), object_(json.is_object()) {
  if (!object_) context_.Error("expected an object, found " + DescribeJson(json) + ".");
}

// Call this after the last Field call, or fields not yet asked for are reported as unknown.
// Warnings leave the error count alone, so a record with extra fields can still read as
// successful.
void RecordReader::WarnUnknownFields() {
  if (!object_) return;
  for (const auto& [key, item] : json_.items()) {
    if (std::find(known_.begin(), known_.end(), key) != known_.end()) continue;
    ConfigReadContext::Scope scope(context_, key);
    context_.Warning("unknown field.");
  }
}
