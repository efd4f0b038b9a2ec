#pragma once
// The key hash of SerializableDictionary, and how its key types are stored.
//
// A stored map keeps the hash of every key and is used as loaded, without rehashing, so this
// function is part of the saved-game format and must never change:
//   - a text key hashes to 32-bit FNV-1a over its UTF-8 bytes (offset basis 2166136261,
//     prime 16777619);
//   - an integer key is its own hash;
// and then the sign bit is cleared, so every hash lies in [0, 2^31 - 1].
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

inline int KeyHash(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash & 0x7FFFFFFFu);
}

inline int KeyHash(int value) { return static_cast<int>(static_cast<uint32_t>(value) & 0x7FFFFFFFu); }

// What the dictionary needs of a key type: its hash, its text for error messages, and its JSON
// form. FromJson returns false when the JSON value has the wrong type.
template <class TKey>
struct DictionaryKey;

template <>
struct DictionaryKey<std::string> {
  static int Hash(const std::string& key) { return KeyHash(key); }
  static std::string Text(const std::string& key) { return key; }
  static nlohmann::ordered_json ToJson(const std::string& key) { return key; }
  static bool FromJson(const nlohmann::ordered_json& j, std::string& key) {
    if (!j.is_string()) return false;
    key = j.get<std::string>();
    return true;
  }
  static constexpr const char* TypeName = "a string";
};

// Reads a JSON integer that fits an int; false for anything else (fractions, texts, overflow).
inline bool JsonToInt(const nlohmann::ordered_json& j, int& out) {
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
  } else if (j.is_number_integer()) {
    const int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  } else {
    return false;
  }
  out = j.get<int>();
  return true;
}

template <>
struct DictionaryKey<int> {
  static int Hash(int key) { return KeyHash(key); }
  static std::string Text(int key) { return std::to_string(key); }
  static nlohmann::ordered_json ToJson(int key) { return key; }
  static bool FromJson(const nlohmann::ordered_json& j, int& key) { return JsonToInt(j, key); }
  static constexpr const char* TypeName = "an integer";
};
