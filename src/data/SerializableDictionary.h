#pragma once
// SerializableDictionary<TKey, TValue>: a hash map whose whole state is its stored fields, so the
// progress record and authored data can keep it as JSON and get back exactly the same map.
//
// Stored fields (the JSON form writes them in this order):
//   _Buckets    head slot of each bucket's chain, or -1; its length is the capacity
//   _HashCodes  per slot: the key's hash (KeyHash.h, never negative), or -1 for a free slot
//   _Next       per slot: the next slot in the bucket chain or in the free list, or -1
//   _Count      slots ever used, freed ones included (slots at or above it are unused)
//   _Version    changes on every modification
//   _FreeList   first slot of the free list, or -1
//   _FreeCount  length of the free list
//   _Keys, _Values  per slot; free and unused slots hold the types' empty values
//
// Rules: bucket = hash % capacity. A new entry takes the most recently freed slot first, else
// slot _Count. When every slot is used the capacity grows to HashPrimes::ExpandPrime(_Count)
// and the used slots are re-chained, in slot order, each at the head of its new bucket. A new
// map has capacity 3. Unused slots are written with hash -1 and next -1; the reader ignores
// what they hold.
//
// A loaded map is used as stored, without rehashing, which is why the key hash may never change.
// Keys are std::string or int; a null key, which other runtimes must reject, cannot exist here.
// Values are int, float, bool or engine::SpritePtr (see DictionaryValue below).
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/KeyHash.h"
#include "platform/Sprite.h"

// Indexer read of a missing key.
class KeyNotFoundError : public std::runtime_error {
 public:
  explicit KeyNotFoundError(const std::string& key)
      : std::runtime_error("The given key '" + key + "' was not present in the dictionary.") {}
};

// A call whose argument is unacceptable, e.g. Add of a key that is already present.
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A call that is invalid in the object's current state, e.g. stepping an enumeration after the
// map has changed.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The capacities a map takes: the 72 primes 3, 7, 11, ..., 5999471, 7199369, and beyond them
// the smallest prime p at or above the wanted size with (p - 1) % 101 != 0.
struct HashPrimes {
  static int GetPrime(int min);
  // The capacity after growing from `oldSize` used slots: GetPrime(2 * oldSize).
  // Throws std::length_error when that no longer fits an int.
  static int ExpandPrime(int oldSize);
};

// How a value type is stored in the JSON form. FromJson returns false for a JSON value of the
// wrong type; TypeName completes the error text "... not <TypeName>".
template <class TValue>
struct DictionaryValue;

template <>
struct DictionaryValue<int> {
  static nlohmann::ordered_json ToJson(int value) { return value; }
  static bool FromJson(const nlohmann::ordered_json& j, int& value) { return JsonToInt(j, value); }
  static constexpr const char* TypeName = "an integer";
};

// Written as the shortest decimal that reads back as the same float (0.1f is stored as 0.1). The
// JSON writer turns a non-finite number into null; null reads back as NaN so such a save still
// loads.
template <>
struct DictionaryValue<float> {
  static nlohmann::ordered_json ToJson(float value);
  static bool FromJson(const nlohmann::ordered_json& j, float& value);
  static constexpr const char* TypeName = "a number";
};

template <>
struct DictionaryValue<bool> {
  static nlohmann::ordered_json ToJson(bool value) { return value; }
  static bool FromJson(const nlohmann::ordered_json& j, bool& value) {
    if (!j.is_boolean()) return false;
    value = j.get<bool>();
    return true;
  }
  static constexpr const char* TypeName = "a boolean";
};

// A picture is stored as its name ("" for none). Reading resolves the name through the
// resolver, by default engine::Resources::LoadSprite (the authored sprite manifest); an unknown
// name reads as nullptr, and so does JSON null.
template <>
struct DictionaryValue<engine::SpritePtr> {
  using Resolver = std::function<engine::SpritePtr(const std::string& name)>;
  // Replaces the resolver; an empty function, or a reset, restores the default.
  static void SetResolver(Resolver resolver);

  static nlohmann::ordered_json ToJson(const engine::SpritePtr& value) {
    return value ? value->name : std::string();
  }
  static bool FromJson(const nlohmann::ordered_json& j, engine::SpritePtr& value);
  static constexpr const char* TypeName = "a picture name";
};

template <class TKey, class TValue>
class SerializableDictionary {
 public:
  class Iterator;

  SerializableDictionary();

  // _Count - _FreeCount.
  int Count() const { return _Count - _FreeCount; }
  // Indexer read; a missing key throws KeyNotFoundError.
  const TValue& Get(const TKey& key) const;
  // Indexer with a default: the value, or `def` when the key is missing.
  TValue Get(const TKey& key, TValue def) const;
  // Indexer write: inserts, or replaces the value of an existing key.
  void Set(const TKey& key, TValue value);
  // Inserts; an existing key throws ArgumentError("Key already exists: " + key).
  void Add(const TKey& key, TValue value);
  bool ContainsKey(const TKey& key) const { return FindEntry(key) >= 0; }
  bool ContainsValue(const TValue& value) const;
  // Missing: false, and `value` becomes the type's empty value.
  bool TryGetValue(const TKey& key, TValue& value) const;
  // False when the key was not present.
  bool Remove(const TKey& key);
  // Empties the map and keeps its capacity.
  void Clear();
  // In slot order, skipping free slots.
  std::vector<TKey> Keys() const;
  std::vector<TValue> Values() const;

  // Range-for over (key, value) pairs in slot order, skipping free slots. Stepping on after the
  // map has changed throws InvalidOperationError("Enumerator version A != Dictionary version B").
  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, _Count); }

  // The stored fields, in the order listed at the top of this file.
  nlohmann::ordered_json ToJson() const;
  // The same fields written straight to a JSON writer (the progress record's JsonWriter), with
  // no tree built on the way: the text is the one ToJson gives.
  template <class Writer>
  void WriteStored(Writer& out) const;
  // Reads the stored fields and checks that they form a sound map: every field present with the
  // right type, all per-slot arrays as long as _Buckets, counts and indices in range, a free list
  // of exactly _FreeCount free slots, acyclic bucket chains that reach every used slot from the
  // bucket of its stored hash, each stored hash equal to its key's hash, and no key twice. On any
  // fault returns false, leaves `out` untouched and sets `error` to one line naming the field.
  static bool FromJson(const nlohmann::ordered_json& j, SerializableDictionary& out,
                       std::string& error);
  // Reads a hand-written object {"CountUnits": 2, ...}, adding its keys in order.
  static bool FromPlainJson(const nlohmann::ordered_json& object, SerializableDictionary& out,
                            std::string& error)
    requires std::same_as<TKey, std::string>;
  // The entries of a stored map in slot order, checking only the fields' types, lengths and
  // ranges: for repairing a map that FromJson rejects because its hashes are stale or a key is
  // stored twice (rebuild it by adding the entries, first of each key wins).
  static bool ReadStoredEntries(const nlohmann::ordered_json& j,
                                std::vector<std::pair<TKey, TValue>>& entries, std::string& error);

  class Iterator {
   public:
    using value_type = std::pair<const TKey&, const TValue&>;
    value_type operator*() const { return {dict_->_Keys[index_], dict_->_Values[index_].value}; }
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    friend class SerializableDictionary;
    Iterator(const SerializableDictionary* dict, int index);
    void SkipFreeSlots();

    const SerializableDictionary* dict_;
    int index_;
    int version_;
  };

 private:
  struct Held {  // one value slot; keeps bool values addressable
    TValue value{};
  };
  using Key = DictionaryKey<TKey>;
  using Value = DictionaryValue<TValue>;

  int Capacity() const { return static_cast<int>(_Buckets.size()); }
  int FindEntry(const TKey& key) const;
  void Insert(const TKey& key, TValue value, bool add);
  void Resize();
  void Touch() { _Version = static_cast<int>(static_cast<uint32_t>(_Version) + 1u); }
  static bool ReadFields(const nlohmann::ordered_json& j, SerializableDictionary& out,
                         std::string& error);
  bool CheckShape(std::string& error) const;
  bool CheckChains(std::string& error) const;

  std::vector<int> _Buckets;
  std::vector<int> _HashCodes;
  std::vector<int> _Next;
  int _Count = 0;
  int _Version = 0;
  int _FreeList = -1;
  int _FreeCount = 0;
  std::vector<TKey> _Keys;
  std::vector<Held> _Values;
};


// ---------------------------------------------------------------------------------------------
// Implementation.

template <class TKey, class TValue>
SerializableDictionary<TKey, TValue>::SerializableDictionary() {
  const int capacity = HashPrimes::GetPrime(0);
  _Buckets.assign(capacity, -1);
  _HashCodes.assign(capacity, -1);
  _Next.assign(capacity, -1);
  _Keys.resize(capacity);
  _Values.resize(capacity);
}

template <class TKey, class TValue>
int SerializableDictionary<TKey, TValue>::FindEntry(const TKey& key) const {
  const int hash = Key::Hash(key);
  for (int i = _Buckets[hash % Capacity()]; i >= 0; i = _Next[i])
    if (_HashCodes[i] == hash && _Keys[i] == key) return i;
  return -1;
}

template <class TKey, class TValue>
const TValue& SerializableDictionary<TKey, TValue>::Get(const TKey& key) const {
  const int i = FindEntry(key);
  if (i < 0) throw KeyNotFoundError(Key::Text(key));
  return _Values[i].value;
}

template <class TKey, class TValue>
TValue SerializableDictionary<TKey, TValue>::Get(const TKey& key, TValue def) const {
  const int i = FindEntry(key);
  return i < 0 ? def : _Values[i].value;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Set(const TKey& key, TValue value) {
  Insert(key, std::move(value), false);
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Add(const TKey& key, TValue value) {
  Insert(key, std::move(value), true);
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::ContainsValue(const TValue& value) const {
  for (int i = 0; i < _Count; ++i)
    if (_HashCodes[i] >= 0 && _Values[i].value == value) return true;
  return false;
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::TryGetValue(const TKey& key, TValue& value) const {
  const int i = FindEntry(key);
  value = i < 0 ? TValue{} : _Values[i].value;
  return i >= 0;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Insert(const TKey& key, TValue value, bool add) {
  const int hash = Key::Hash(key);
  int bucket = hash % Capacity();
  for (int i = _Buckets[bucket]; i >= 0; i = _Next[i]) {
    if (_HashCodes[i] == hash && _Keys[i] == key) {
      if (add) throw ArgumentError("Key already exists: " + Key::Text(key));
      _Values[i].value = std::move(value);
      Touch();
      return;
    }
  }
  int index;
  if (_FreeCount > 0) {
    index = _FreeList;
    _FreeList = _Next[index];
    --_FreeCount;
  } else {
    if (_Count == Capacity()) {
      Resize();
      bucket = hash % Capacity();
    }
    index = _Count++;
  }
  _HashCodes[index] = hash;
  _Next[index] = _Buckets[bucket];
  _Keys[index] = key;
  _Values[index].value = std::move(value);
  _Buckets[bucket] = index;
  Touch();
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Resize() {
  const int capacity = HashPrimes::ExpandPrime(_Count);
  _Buckets.assign(capacity, -1);
  _HashCodes.resize(capacity, -1);
  _Next.resize(capacity, -1);
  _Keys.resize(capacity);
  _Values.resize(capacity);
  for (int i = 0; i < _Count; ++i) {
    if (_HashCodes[i] < 0) continue;
    const int bucket = _HashCodes[i] % capacity;
    _Next[i] = _Buckets[bucket];
    _Buckets[bucket] = i;
  }
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::Remove(const TKey& key) {
  const int hash = Key::Hash(key);
  const int bucket = hash % Capacity();
  int last = -1;
  for (int i = _Buckets[bucket]; i >= 0; last = i, i = _Next[i]) {
    if (_HashCodes[i] != hash || !(_Keys[i] == key)) continue;
    if (last < 0)
      _Buckets[bucket] = _Next[i];
    else
      _Next[last] = _Next[i];
    _HashCodes[i] = -1;
    _Next[i] = _FreeList;
    _Keys[i] = TKey{};
    _Values[i] = Held{};
    _FreeList = i;
    ++_FreeCount;
    Touch();
    return true;
  }
  return false;
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Clear() {
  if (_Count <= 0) return;
  std::fill(_Buckets.begin(), _Buckets.end(), -1);
  for (int i = 0; i < _Count; ++i) {
    _HashCodes[i] = -1;
    _Next[i] = -1;
    _Keys[i] = TKey{};
    _Values[i] = Held{};
  }
  _FreeList = -1;
  _Count = 0;
  _FreeCount = 0;
  Touch();
}

template <class TKey, class TValue>
std::vector<TKey> SerializableDictionary<TKey, TValue>::Keys() const {
  std::vector<TKey> keys;
  keys.reserve(Count());
  for (int i = 0; i < _Count; ++i)
    if (_HashCodes[i] >= 0) keys.push_back(_Keys[i]);
  return keys;
}

template <class TKey, class TValue>
std::vector<TValue> SerializableDictionary<TKey, TValue>::Values() const {
  std::vector<TValue> values;
  values.reserve(Count());
  for (int i = 0; i < _Count; ++i)
    if (_HashCodes[i] >= 0) values.push_back(_Values[i].value);
  return values;
}

template <class TKey, class TValue>
SerializableDictionary<TKey, TValue>::Iterator::Iterator(const SerializableDictionary* dict, int index)
    : dict_(dict), index_(index), version_(dict->_Version) {
  SkipFreeSlots();
}

template <class TKey, class TValue>
void SerializableDictionary<TKey, TValue>::Iterator::SkipFreeSlots() {
  while (index_ < dict_->_Count && dict_->_HashCodes[index_] < 0) ++index_;
}

template <class TKey, class TValue>
auto SerializableDictionary<TKey, TValue>::Iterator::operator++() -> Iterator& {
  if (version_ != dict_->_Version)
    throw InvalidOperationError("Enumerator version " + std::to_string(version_) +
                                " != Dictionary version " + std::to_string(dict_->_Version));
  ++index_;
  SkipFreeSlots();
  return *this;
}

template <class TKey, class TValue>
nlohmann::ordered_json SerializableDictionary<TKey, TValue>::ToJson() const {
  nlohmann::ordered_json keys = nlohmann::ordered_json::array();
  for (const TKey& key : _Keys) keys.push_back(Key::ToJson(key));
  nlohmann::ordered_json values = nlohmann::ordered_json::array();
  for (const Held& held : _Values) values.push_back(Value::ToJson(held.value));

  nlohmann::ordered_json j;
  j["_Buckets"] = _Buckets;
  j["_HashCodes"] = _HashCodes;
  j["_Next"] = _Next;
  j["_Count"] = _Count;
  j["_Version"] = _Version;
  j["_FreeList"] = _FreeList;
  j["_FreeCount"] = _FreeCount;
  j["_Keys"] = std::move(keys);
  j["_Values"] = std::move(values);
  return j;
}

template <class TKey, class TValue>
template <class Writer>
void SerializableDictionary<TKey, TValue>::WriteStored(Writer& out) const {
  const auto ints = [&out](const char* name, const std::vector<int>& list) {
    out.Key(name);
    out.BeginArray();
    for (int value : list) out.Int(value);
    out.EndArray();
  };
  const auto plain = [&out](const auto& value, const auto& asJson) {
    using T = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<T, std::string>) out.String(value);
    else if constexpr (std::is_same_v<T, bool>) out.Bool(value);
    else if constexpr (std::is_same_v<T, int>) out.Int(value);
    else if constexpr (std::is_same_v<T, float>) out.Float(value);
    else if constexpr (std::is_same_v<T, engine::SpritePtr>)
      out.String(value ? std::string_view(value->name) : std::string_view());
    else out.Value(asJson(value));
  };
  out.BeginObject();
  ints("_Buckets", _Buckets);
  ints("_HashCodes", _HashCodes);
  ints("_Next", _Next);
  out.Key("_Count");
  out.Int(_Count);
  out.Key("_Version");
  out.Int(_Version);
  out.Key("_FreeList");
  out.Int(_FreeList);
  out.Key("_FreeCount");
  out.Int(_FreeCount);
  out.Key("_Keys");
  out.BeginArray();
  for (const TKey& key : _Keys) plain(key, [](const TKey& k) { return Key::ToJson(k); });
  out.EndArray();
  out.Key("_Values");
  out.BeginArray();
  for (const Held& held : _Values) plain(held.value, [](const TValue& v) { return Value::ToJson(v); });
  out.EndArray();
  out.EndObject();
}

// Reading the stored form: helpers shared by every instantiation.
namespace dictionary_json {

inline bool Fail(std::string& error, std::string text) {
  error = std::move(text);
  return false;
}

inline const nlohmann::ordered_json* Field(const nlohmann::ordered_json& j, const char* name,
                                           std::string& error) {
  const auto it = j.find(name);
  if (it == j.end()) {
    Fail(error, std::string(name) + ": missing");
    return nullptr;
  }
  return &*it;
}

inline bool ReadInt(const nlohmann::ordered_json& j, const char* name, int& out, std::string& error) {
  const nlohmann::ordered_json* field = Field(j, name, error);
  if (!field) return false;
  if (!JsonToInt(*field, out)) return Fail(error, std::string(name) + ": not an integer");
  return true;
}

// Reads the array field `name`, each element through read(element, out) -> bool.
template <class T, class Read>
bool ReadArray(const nlohmann::ordered_json& j, const char* name, const char* typeName,
               std::vector<T>& out, Read read, std::string& error) {
  const nlohmann::ordered_json* field = Field(j, name, error);
  if (!field) return false;
  if (!field->is_array()) return Fail(error, std::string(name) + ": not an array");
  out.resize(field->size());
  for (size_t i = 0; i < field->size(); ++i)
    if (!read((*field)[i], out[i]))
      return Fail(error, std::string(name) + "[" + std::to_string(i) + "]: not " + typeName);
  return true;
}

inline std::string Slot(const char* name, int i) {
  return std::string(name) + "[" + std::to_string(i) + "]";
}

}  // namespace dictionary_json

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::ReadFields(const nlohmann::ordered_json& j,
                                                      SerializableDictionary& out,
                                                      std::string& error) {
  using namespace dictionary_json;
  if (!j.is_object()) return Fail(error, "not a JSON object of the map's stored fields");
  const auto readInt = [](const nlohmann::ordered_json& e, int& v) { return JsonToInt(e, v); };
  const auto readHeld = [](const nlohmann::ordered_json& e, Held& h) { return Value::FromJson(e, h.value); };
  return ReadArray(j, "_Buckets", "an integer", out._Buckets, readInt, error) &&
         ReadArray(j, "_HashCodes", "an integer", out._HashCodes, readInt, error) &&
         ReadArray(j, "_Next", "an integer", out._Next, readInt, error) &&
         ReadInt(j, "_Count", out._Count, error) && ReadInt(j, "_Version", out._Version, error) &&
         ReadInt(j, "_FreeList", out._FreeList, error) &&
         ReadInt(j, "_FreeCount", out._FreeCount, error) &&
         ReadArray(j, "_Keys", Key::TypeName, out._Keys, Key::FromJson, error) &&
         ReadArray(j, "_Values", Value::TypeName, out._Values, readHeld, error);
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::CheckShape(std::string& error) const {
  using namespace dictionary_json;
  const size_t capacity = _Buckets.size();
  if (capacity == 0) return Fail(error, "_Buckets: empty; a map has at least one bucket");
  const auto length = [&](const char* name, size_t size) {
    return size == capacity ||
           Fail(error, std::string(name) + ": " + std::to_string(size) + " entries, but _Buckets has " +
                           std::to_string(capacity));
  };
  if (!length("_HashCodes", _HashCodes.size()) || !length("_Next", _Next.size()) ||
      !length("_Keys", _Keys.size()) || !length("_Values", _Values.size()))
    return false;

  const std::string count = std::to_string(_Count);
  if (_Count < 0 || static_cast<size_t>(_Count) > capacity)
    return Fail(error, "_Count: " + count + " is outside 0.." + std::to_string(capacity) + " (the capacity)");
  if (_FreeCount < 0 || _FreeCount > _Count)
    return Fail(error, "_FreeCount: " + std::to_string(_FreeCount) + " is outside 0.." + count + " (_Count)");
  if (_FreeCount == 0 && _FreeList != -1)
    return Fail(error, "_FreeList: " + std::to_string(_FreeList) + ", but _FreeCount is 0");
  if (_FreeCount > 0 && (_FreeList < 0 || _FreeList >= _Count))
    return Fail(error, "_FreeList: " + std::to_string(_FreeList) + " is not a slot below _Count " + count);

  // A link is -1 or a slot that has been used.
  const auto link = [&](const std::string& where, int value) {
    return value == -1 || (value >= 0 && value < _Count) ||
           Fail(error, where + ": " + std::to_string(value) + " is neither -1 nor a slot below _Count " + count);
  };
  for (int b = 0; b < Capacity(); ++b)
    if (!link(Slot("_Buckets", b), _Buckets[b])) return false;
  for (int i = 0; i < _Count; ++i) {
    if (!link(Slot("_Next", i), _Next[i])) return false;
    if (_HashCodes[i] < -1)
      return Fail(error, Slot("_HashCodes", i) + ": " + std::to_string(_HashCodes[i]) +
                             " is negative but not -1 (a free slot)");
  }
  return true;
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::CheckChains(std::string& error) const {
  using namespace dictionary_json;
  std::vector<char> seen(_Count, 0);

  int slot = _FreeList;
  for (int n = 0; n < _FreeCount; ++n) {
    if (slot == -1)
      return Fail(error, "_FreeCount: " + std::to_string(_FreeCount) + ", but the free list ends after " +
                             std::to_string(n) + " slot(s)");
    if (seen[slot]) return Fail(error, "_Next: the free list loops back to slot " + std::to_string(slot));
    if (_HashCodes[slot] != -1)
      return Fail(error, "_FreeList: the free list reaches slot " + std::to_string(slot) + ", which is in use");
    seen[slot] = 1;
    slot = _Next[slot];
  }
  if (slot != -1)
    return Fail(error, "_FreeCount: " + std::to_string(_FreeCount) + ", but the free list is longer");

  for (int i = 0; i < _Count; ++i) {
    if (_HashCodes[i] == -1 && !seen[i])
      return Fail(error, Slot("_HashCodes", i) + ": the slot is marked free but is not in the free list");
    if (_HashCodes[i] >= 0 && _HashCodes[i] != Key::Hash(_Keys[i]))
      return Fail(error, Slot("_HashCodes", i) + ": " + std::to_string(_HashCodes[i]) +
                             " is not the hash of key '" + Key::Text(_Keys[i]) + "' (" +
                             std::to_string(Key::Hash(_Keys[i])) + ")");
  }

  for (int b = 0; b < Capacity(); ++b) {
    for (slot = _Buckets[b]; slot != -1; slot = _Next[slot]) {
      const std::string where = "the chain of bucket " + std::to_string(b);
      if (_HashCodes[slot] == -1)
        return Fail(error, "_Buckets: " + where + " reaches the free slot " + std::to_string(slot));
      if (seen[slot])
        return Fail(error, "_Next: " + where + " loops or joins another chain at slot " + std::to_string(slot));
      if (_HashCodes[slot] % Capacity() != b)
        return Fail(error, Slot("_HashCodes", slot) + ": hash " + std::to_string(_HashCodes[slot]) +
                               " belongs in bucket " + std::to_string(_HashCodes[slot] % Capacity()) +
                               ", but the slot is in " + where);
      seen[slot] = 1;
    }
  }

  struct Hasher {
    size_t operator()(const TKey& key) const { return static_cast<size_t>(Key::Hash(key)); }
  };
  std::unordered_map<TKey, int, Hasher> slotOfKey;
  for (int i = 0; i < _Count; ++i) {
    if (_HashCodes[i] < 0) continue;
    if (!seen[i])
      return Fail(error, "_Buckets: slot " + std::to_string(i) + " (key '" + Key::Text(_Keys[i]) +
                             "') is in no bucket chain");
    const auto [it, added] = slotOfKey.emplace(_Keys[i], i);
    if (!added)
      return Fail(error, "_Keys: key '" + Key::Text(_Keys[i]) + "' is stored twice (slots " +
                             std::to_string(it->second) + " and " + std::to_string(i) + ")");
  }
  return true;
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::FromJson(const nlohmann::ordered_json& j,
                                                    SerializableDictionary& out, std::string& error) {
  SerializableDictionary loaded;
  if (!ReadFields(j, loaded, error) || !loaded.CheckShape(error) || !loaded.CheckChains(error))
    return false;
  out = std::move(loaded);
  return true;
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::ReadStoredEntries(
    const nlohmann::ordered_json& j, std::vector<std::pair<TKey, TValue>>& entries, std::string& error) {
  SerializableDictionary loaded;
  if (!ReadFields(j, loaded, error) || !loaded.CheckShape(error)) return false;
  entries.clear();
  for (int i = 0; i < loaded._Count; ++i)
    if (loaded._HashCodes[i] >= 0) entries.emplace_back(loaded._Keys[i], loaded._Values[i].value);
  return true;
}

template <class TKey, class TValue>
bool SerializableDictionary<TKey, TValue>::FromPlainJson(const nlohmann::ordered_json& object,
                                                         SerializableDictionary& out,
                                                         std::string& error)
  requires std::same_as<TKey, std::string>
{
  if (!object.is_object()) return dictionary_json::Fail(error, "not a JSON object of key: value pairs");
  SerializableDictionary loaded;
  for (const auto& [key, element] : object.items()) {
    TValue value{};
    if (!Value::FromJson(element, value))
      return dictionary_json::Fail(error, key + ": not " + Value::TypeName);
    loaded.Set(key, std::move(value));
  }
  out = std::move(loaded);
  return true;
}
