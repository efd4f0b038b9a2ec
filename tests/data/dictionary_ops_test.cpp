// The map's operations, its slot and growth rules, and enumeration.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "data/SerializableDictionary.h"

namespace {

using TextMap = SerializableDictionary<std::string, int>;
using IntMap = SerializableDictionary<int, int>;

template <class Map>
size_t CapacityOf(const Map& map) {
  return map.ToJson()["_Buckets"].size();
}

TEST(DictionaryOps, AddGetSetRemove) {
  TextMap map;
  map.Add("Griddle", 1);
  map.Add("Coffee", 2);
  map.Set("Coffee", 5);  // replaces
  map.Set("Mixer", 3);   // inserts
  EXPECT_EQ(map.Count(), 3);
  EXPECT_EQ(map.Get("Griddle"), 1);
  EXPECT_EQ(map.Get("Coffee"), 5);
  EXPECT_EQ(map.Get("Plate", 7), 7);
  EXPECT_EQ(map.Get("Mixer", 7), 3);
  EXPECT_TRUE(map.ContainsValue(5));
  EXPECT_FALSE(map.ContainsValue(2));

  EXPECT_TRUE(map.Remove("Coffee"));
  EXPECT_FALSE(map.Remove("Coffee"));
  EXPECT_FALSE(map.ContainsKey("Coffee"));
  EXPECT_FALSE(map.ContainsValue(5));  // the freed slot no longer counts
  EXPECT_EQ(map.Count(), 2);

  int value = 99;
  EXPECT_FALSE(map.TryGetValue("Coffee", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(map.TryGetValue("Mixer", value));
  EXPECT_EQ(value, 3);
}

// The message of the exception of type E that `call` throws ("" when it throws none).
template <class E, class F>
std::string MessageOf(F call) {
  try {
    call();
  } catch (const E& e) {
    return e.what();
  }
  return "";
}

TEST(DictionaryOps, ErrorsNameTheKey) {
  TextMap map;
  map.Add("Griddle", 1);
  EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { map.Get("Plate"); }),
            "The given key 'Plate' was not present in the dictionary.");
  EXPECT_EQ(MessageOf<ArgumentError>([&] { map.Add("Griddle", 2); }), "Key already exists: Griddle");
  EXPECT_EQ(map.Get("Griddle"), 1);  // the failed Add changed nothing
  EXPECT_EQ(map.Count(), 1);

  IntMap numbers;
  EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { numbers.Get(-4); }),
            "The given key '-4' was not present in the dictionary.");

  // The game catches them by their standard bases.
  EXPECT_THROW(map.Get("Plate"), std::runtime_error);
  EXPECT_THROW(map.Add("Griddle", 2), std::invalid_argument);
}

// Freed slots are reused last-freed first, then the map continues at _Count.
TEST(DictionaryOps, FreeSlotsAreReusedLastFreedFirst) {
  IntMap map;
  for (int key : {10, 11, 12, 13, 14}) map.Add(key, key);
  map.Remove(11);  // slot 1
  map.Remove(13);  // slot 3
  EXPECT_EQ(map.Keys(), (std::vector<int>{10, 12, 14}));
  map.Add(20, 0);  // takes slot 3
  EXPECT_EQ(map.Keys(), (std::vector<int>{10, 12, 20, 14}));
  map.Add(21, 0);  // takes slot 1
  EXPECT_EQ(map.Keys(), (std::vector<int>{10, 21, 12, 20, 14}));
  map.Add(22, 0);  // slot 5 = _Count
  EXPECT_EQ(map.Keys(), (std::vector<int>{10, 21, 12, 20, 14, 22}));
  EXPECT_EQ(map.Values(), (std::vector<int>{10, 0, 12, 0, 14, 0}));
  EXPECT_EQ(map.Count(), 6);
}

TEST(DictionaryOps, GrowthFollowsThePrimeTable) {
  // 3 -> GetPrime(6) = 7 -> GetPrime(14) = 17 -> 37 -> 89 -> 197 -> 431 -> 919 -> GetPrime(1838)
  const size_t capacities[] = {3, 7, 17, 37, 89, 197, 431, 919, 1931};
  TextMap map;
  int added = 0;
  const auto addNext = [&] {
    map.Add("item" + std::to_string(added), added);
    ++added;
  };
  for (size_t step = 1; step < std::size(capacities); ++step) {
    // The map grows when an entry arrives while all capacities[step - 1] slots are used.
    while (added < static_cast<int>(capacities[step - 1])) addNext();
    EXPECT_EQ(CapacityOf(map), capacities[step - 1]);
    addNext();
    EXPECT_EQ(CapacityOf(map), capacities[step]);
  }
  for (int i = 0; i < added; ++i) ASSERT_EQ(map.Get("item" + std::to_string(i)), i);
}

// Growing re-chains the used slots in slot order, each at the head of its new bucket.
TEST(DictionaryOps, GrowthRechainsInSlotOrder) {
  IntMap map;
  for (int key : {0, 7, 14, 21}) map.Add(key, 1);  // the fourth add grows 3 -> 7
  const auto j = map.ToJson();
  EXPECT_EQ(j["_Buckets"], nlohmann::ordered_json({3, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(j["_Next"], nlohmann::ordered_json({-1, 0, 1, 2, -1, -1, -1}));
  EXPECT_EQ(j["_HashCodes"], nlohmann::ordered_json({0, 7, 14, 21, -1, -1, -1}));
  EXPECT_EQ(j["_Count"], 4);
}

TEST(DictionaryOps, ClearKeepsCapacityAndCountsAsAChange) {
  IntMap map;
  for (int key = 0; key < 5; ++key) map.Add(key, key);
  map.Remove(2);
  const int version = map.ToJson()["_Version"];
  map.Clear();
  auto j = map.ToJson();
  EXPECT_EQ(map.Count(), 0);
  EXPECT_FALSE(map.ContainsKey(0));
  EXPECT_EQ(j["_Buckets"].size(), 7u);
  EXPECT_EQ(j["_Count"], 0);
  EXPECT_EQ(j["_FreeList"], -1);
  EXPECT_EQ(j["_FreeCount"], 0);
  EXPECT_EQ(j["_Version"], version + 1);
  map.Clear();  // nothing to clear: no change
  EXPECT_EQ(map.ToJson()["_Version"], version + 1);
  map.Add(9, 9);
  EXPECT_EQ(map.Keys(), std::vector<int>{9});
}

TEST(HashPrimes, TableAndBeyond) {
  struct Case {
    int min, prime;
  };
  const Case cases[] = {
      {0, 3},           {3, 3},
      {4, 7},           {1838, 1931},
      {7199369, 7199369},
      {7200482, 7200511},  // 7200493 is prime, but 7200492 = 101 * 71292
      {7200493, 7200511},
      {14398738, 14398753},
  };
  for (const Case& c : cases) EXPECT_EQ(HashPrimes::GetPrime(c.min), c.prime) << c.min;
  EXPECT_EQ(HashPrimes::ExpandPrime(919), 1931);
  EXPECT_EQ(HashPrimes::ExpandPrime(7199369), 14398753);
  EXPECT_THROW(HashPrimes::ExpandPrime(1 << 30), std::length_error);
}

TEST(DictionaryEnumeration, SlotOrderSkippingFreeSlots) {
  TextMap map;
  for (const char* key : {"a", "b", "c", "d"}) map.Add(key, static_cast<int>(map.Count()));
  map.Remove("b");
  std::vector<std::string> keys;
  std::vector<int> values;
  for (const auto& [key, value] : map) {
    keys.push_back(key);
    values.push_back(value);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(values, (std::vector<int>{0, 2, 3}));

  TextMap empty;
  for (const auto& entry : empty) ADD_FAILURE() << entry.first;
}

TEST(DictionaryEnumeration, ChangeDuringEnumerationFailsOnTheNextStep) {
  TextMap map;
  for (const char* key : {"a", "b", "c"}) map.Add(key, 1);  // version 3
  int visited = 0;
  const std::string message = MessageOf<InvalidOperationError>([&] {
    for (const auto& entry : map) {
      ++visited;
      map.Set(entry.first, 2);  // a replaced value is a change too: version 4
    }
  });
  EXPECT_EQ(message, "Enumerator version 3 != Dictionary version 4");
  EXPECT_EQ(visited, 1);

  // Even a change made while on the last entry fails the step that would end the loop.
  TextMap last;
  last.Add("a", 1);
  EXPECT_THROW(for (const auto& entry : last) last.Remove(entry.first), InvalidOperationError);
}

TEST(DictionaryOps, BoolValuesAreAddressable) {
  SerializableDictionary<std::string, bool> flags;
  flags.Add("Music", true);
  flags.Add("Sound", false);
  const bool& music = flags.Get("Music");
  flags.Set("Sound", true);
  EXPECT_TRUE(music);
  EXPECT_EQ(flags.Values(), (std::vector<bool>{true, true}));
}

}  // namespace
