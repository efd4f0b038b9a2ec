// The stored form of SerializableDictionary: the key hash, the exact fields, round trips, and the
// checks that keep a hand-edited or cut-short save from loading a broken map.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/SerializableDictionary.h"
#include "platform/Resources.h"
#include "support/HeadlessFixture.h"

namespace {

using json = nlohmann::ordered_json;
using TextMap = SerializableDictionary<std::string, int>;

// Published FNV-1a (32-bit) test vectors, with the sign bit cleared.
TEST(KeyHash, IsFnv1aWithTheSignBitCleared) {
  // Clearing the sign bit keeps hashes non-negative, which leaves -1 in _HashCodes free to mark an
  // unused slot.
  EXPECT_EQ(KeyHash(std::string_view("")), 0x011c9dc5);        // 0x811c9dc5
  EXPECT_EQ(KeyHash(std::string_view("a")), 0x640c292c);       // 0xe40c292c
  EXPECT_EQ(KeyHash(std::string_view("foobar")), 0x3f9cf968);  // 0xbf9cf968
  EXPECT_EQ(KeyHash(42), 42);
  // Integers are their own hash under the same mask: -5 is 0xfffffffb, and without its top bit
  // 0x7ffffffb.
  EXPECT_EQ(KeyHash(-5), 0x7ffffffb);
}

// Capacity 3; keys 10, 5, 4 are their own hashes: buckets 1, 2, 1.
//   Add(10): slot 0, bucket 1 -> 0.          Add(5): slot 1, bucket 2 -> 1.
//   Add(4): slot 2, bucket 1 -> 2 -> 0.      Remove(10): bucket 1 -> 2, slot 0 freed.
TEST(DictionaryJson, StoredFieldsOfIntegerKeys) {
  SerializableDictionary<int, int> map;
  map.Add(10, 10);
  map.Add(5, 20);
  map.Add(4, 30);
  map.Remove(10);
  // _Count is the number of slots handed out, freed ones included, so the live size is 3 - 1 = 2.
  // _Version counts the three adds and the removal. The freed slot 0 has its key and value reset,
  // its hash set to -1, and is the head of the free list; its _Next of -1 ends that list.
  EXPECT_EQ(map.ToJson().dump(),
            R"({"_Buckets":[-1,2,1],"_HashCodes":[-1,5,4],"_Next":[-1,-1,-1],"_Count":3,)"
            R"("_Version":4,"_FreeList":0,"_FreeCount":1,"_Keys":[0,5,4],"_Values":[0,20,30]})");
}

// "a" = 1678518572, "foobar" = 1067252072 and "" = 18652613 all fall in bucket 2 of 3:
//   the chain grows 0, then 1 -> 0, then 2 -> 1 -> 0; removing "foobar" leaves 2 -> 0.
const char* const kTextGolden =
    R"({"_Buckets":[-1,-1,2],"_HashCodes":[1678518572,-1,18652613],"_Next":[-1,-1,0],)"
    R"("_Count":3,"_Version":4,"_FreeList":1,"_FreeCount":1,"_Keys":["a","",""],"_Values":[1,0,3]})";

TEST(DictionaryJson, StoredFieldsOfTextKeys) {
  TextMap map;
  map.Add("a", 1);
  map.Add("foobar", 2);
  map.Add("", 3);
  // Removes from the middle of the chain, so slot 2 has to be relinked past slot 1: its _Next
  // changes from 1 to 0.
  map.Remove("foobar");
  EXPECT_EQ(map.ToJson().dump(), kTextGolden);
  // A map that was never filled still stores three slots, with -1 as the empty mark in buckets,
  // hashes, links and the free list head.
  EXPECT_EQ(TextMap().ToJson().dump(),
            R"({"_Buckets":[-1,-1,-1],"_HashCodes":[-1,-1,-1],"_Next":[-1,-1,-1],"_Count":0,)"
            R"("_Version":0,"_FreeList":-1,"_FreeCount":0,"_Keys":["","",""],"_Values":[0,0,0]})");
}

TEST(DictionaryJson, LoadedMapIsUsedAsStored) {
  TextMap map;
  std::string error;
  ASSERT_TRUE(TextMap::FromJson(json::parse(kTextGolden), map, error)) << error;
  EXPECT_EQ(map.Count(), 2);
  EXPECT_EQ(map.Get("a"), 1);
  EXPECT_EQ(map.Get(""), 3);
  // Reusing the freed slot puts "b" between the two older keys, because Keys() follows slot order
  // and not the order of adding.
  map.Add("b", 4);  // the stored free list hands out slot 1
  EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b", ""}));
  // Counting goes on from the stored version 4; loading does not restart it.
  EXPECT_EQ(map.ToJson()["_Version"], 5);
}

TEST(DictionaryJson, RoundTripKeepsSlotOrder) {
  TextMap map;
  // Twelve entries outgrow the initial three slots, so the round trip also covers a map that has
  // been resized.
  for (int i = 0; i < 12; ++i) map.Add("Upgrade" + std::to_string(i), i);
  map.Remove("Upgrade3");
  map.Remove("Upgrade8");
  // Fills one of the two gaps, which leaves a free slot in the stored form as well.
  map.Add("Late", 40);

  TextMap loaded;
  std::string error;
  ASSERT_TRUE(TextMap::FromJson(json::parse(map.ToJson().dump()), loaded, error)) << error;
  // Comparing the whole stored form covers buckets, chains, free list and version, which Keys()
  // and Values() alone would not show.
  EXPECT_EQ(loaded.ToJson(), map.ToJson());
  EXPECT_EQ(loaded.Keys(), map.Keys());
  EXPECT_EQ(loaded.Values(), map.Values());
}

TEST(DictionaryJson, FloatAndBoolValues) {
  SerializableDictionary<std::string, float> speeds;
  speeds.Add("Griddle", 0.1f);
  speeds.Add("Mixer", 2.5f);
  // The float is written as 0.1 and not as the longer digits it has when widened to double. The
  // last 0.0 belongs to the unused third slot.
  EXPECT_EQ(speeds.ToJson()["_Values"].dump(), "[0.1,2.5,0.0]");
  SerializableDictionary<std::string, float> loadedSpeeds;
  std::string error;
  ASSERT_TRUE(decltype(speeds)::FromJson(json::parse(speeds.ToJson().dump()), loadedSpeeds, error));
  // Exact equality is intended: the short text must read back to the identical float.
  EXPECT_EQ(loadedSpeeds.Get("Griddle"), 0.1f);

  SerializableDictionary<std::string, bool> flags;
  flags.Add("Cat", true);
  SerializableDictionary<std::string, bool> loadedFlags;
  ASSERT_TRUE(decltype(flags)::FromJson(flags.ToJson(), loadedFlags, error)) << error;
  EXPECT_TRUE(loadedFlags.Get("Cat"));
}

// Pictures are stored by name, so loading needs a resolver that turns a name back into a picture.
// The two tests cover a resolver set by the caller and the default one.
class DictionarySprites : public HeadlessTest {
 protected:
  using Pictures = SerializableDictionary<std::string, engine::SpritePtr>;

  // {"Cup": Coffee, "Gone": a picture named "Unknown", "None": no picture}
  static Pictures Stored(const engine::SpritePtr& coffee) {
    Pictures map;
    map.Add("Cup", coffee);
    map.Add("Gone", std::make_shared<engine::Sprite>(engine::Sprite{"Unknown"}));
    map.Add("None", nullptr);
    return map;
  }
};

TEST_F(DictionarySprites, InstalledResolverFindsPicturesByName) {
  auto coffee = std::make_shared<engine::Sprite>(engine::Sprite{"Coffee"});
  const Pictures map = Stored(coffee);
  // Values appear in slot order, and a null picture is stored as an empty name.
  EXPECT_EQ(map.ToJson()["_Values"], json({"Coffee", "Unknown", ""}));

  // The setter is static: it takes effect for the sprite value type as a whole, not for one map,
  // and is called before the load that depends on it.
  DictionaryValue<engine::SpritePtr>::SetResolver(
      [&](const std::string& name) { return name == "Coffee" ? coffee : nullptr; });
  Pictures loaded;
  std::string error;
  ASSERT_TRUE(Pictures::FromJson(map.ToJson(), loaded, error)) << error;
  EXPECT_EQ(loaded.Get("Cup"), coffee);
  // A name the resolver does not know gives a null picture under its key; it does not make the
  // load fail.
  EXPECT_EQ(loaded.Get("Gone"), nullptr);
  EXPECT_EQ(loaded.Get("None"), nullptr);
}

TEST_F(DictionarySprites, DefaultResolverReadsTheSpriteManifest) {
  const auto root = std::filesystem::temp_directory_path() / "cafe_dictionary_sprites";
  std::filesystem::create_directories(root / "sprites");
  // The temporary stream closes at the end of this statement, so the manifest is complete on disk
  // before the root is switched to it.
  std::ofstream(root / "sprites" / "manifest.json") << R"({"Coffee": {"w": 64, "h": 32}})";
  engine::Resources::SetRoot(root);

  Pictures loaded;
  std::string error;
  ASSERT_TRUE(Pictures::FromJson(Stored(std::make_shared<engine::Sprite>(engine::Sprite{"Coffee"})).ToJson(),
                                 loaded, error))
      << error;
  ASSERT_NE(loaded.Get("Cup"), nullptr);
  EXPECT_EQ(loaded.Get("Cup")->name, "Coffee");
  // The stored form carries just the name, so a width of 64 can only have come from the manifest.
  EXPECT_EQ(loaded.Get("Cup")->width, 64);
  EXPECT_EQ(loaded.Get("Gone"), nullptr);
  EXPECT_TRUE(log.Contains("unknown sprite \"Unknown\""));
  std::filesystem::remove_all(root);
}

// Every fault is a change to the valid text golden above.
struct Corruption {
  // Labels the case in failure messages.
  const char* name;
  // Changes a freshly parsed copy in place, so cases cannot affect one another.
  std::function<void(json&)> edit;
  const char* error;  // a fragment of the expected error text
};

TEST(DictionaryJson, CorruptStoredFormsAreRejected) {
  const Corruption cases[] = {
      {"not an object", [](json& j) { j = json::array({1, 2}); }, "not a JSON object"},
      {"missing field", [](json& j) { j.erase("_Next"); }, "_Next: missing"},
      {"missing count", [](json& j) { j.erase("_FreeCount"); }, "_FreeCount: missing"},
      {"array of wrong kind", [](json& j) { j["_Keys"] = "a"; }, "_Keys: not an array"},
      {"text in an int array", [](json& j) { j["_HashCodes"][0] = "7"; }, "_HashCodes[0]: not an integer"},
      {"fractional count", [](json& j) { j["_Count"] = 1.5; }, "_Count: not an integer"},
      {"count beyond int", [](json& j) { j["_Count"] = int64_t{1} << 40; }, "_Count: not an integer"},
      {"value of wrong type", [](json& j) { j["_Values"][2] = "3"; }, "_Values[2]: not an integer"},
      {"key of wrong type", [](json& j) { j["_Keys"][0] = 5; }, "_Keys[0]: not a string"},
      {"no buckets",
       [](json& j) {
         // The arrays are emptied together and the counts set to match, so that the lengths agree
         // and the lack of buckets is the one fault left.
         for (const char* f : {"_Buckets", "_HashCodes", "_Next", "_Keys", "_Values"}) j[f] = json::array();
         j["_Count"] = j["_FreeCount"] = 0;
         j["_FreeList"] = -1;
       },
       "_Buckets: empty"},
      {"short _Next", [](json& j) { j["_Next"].erase(0); }, "_Next: 2 entries, but _Buckets has 3"},
      {"long _Values", [](json& j) { j["_Values"].push_back(0); }, "_Values: 4 entries"},
      {"count above capacity", [](json& j) { j["_Count"] = 4; }, "_Count: 4 is outside 0..3"},
      {"negative count", [](json& j) { j["_Count"] = -1; }, "_Count: -1 is outside"},
      {"free count above count", [](json& j) { j["_FreeCount"] = 4; }, "_FreeCount: 4 is outside 0..3"},
      {"free list out of range", [](json& j) { j["_FreeList"] = 7; }, "_FreeList: 7 is not a slot"},
      {"free list missing its head", [](json& j) { j["_FreeList"] = -1; }, "_FreeList: -1 is not a slot"},
      {"free list without free count", [](json& j) { j["_FreeCount"] = 0; }, "_FreeList: 1, but _FreeCount is 0"},
      {"bucket out of range", [](json& j) { j["_Buckets"][2] = 5; }, "_Buckets[2]: 5 is neither -1 nor a slot"},
      {"next out of range", [](json& j) { j["_Next"][2] = 3; }, "_Next[2]: 3 is neither -1 nor a slot"},
      {"negative hash", [](json& j) { j["_HashCodes"][0] = -7; }, "_HashCodes[0]: -7 is negative"},
      {"free list loops",
       [](json& j) {
         // Slot 1 is made to follow itself. The free count of 2 asks for a second step, and that
         // step arrives at slot 1 again.
         j["_FreeCount"] = 2;
         j["_Next"][1] = 1;
       },
       "free list loops back to slot 1"},
      {"free list too short", [](json& j) { j["_FreeCount"] = 2; }, "free list ends after 1 slot(s)"},
      {"free list too long", [](json& j) { j["_Next"][1] = 0; }, "_FreeCount: 1, but the free list is longer"},
      {"free list through a used slot", [](json& j) { j["_FreeList"] = 0; }, "slot 0, which is in use"},
      {"free mark outside the free list", [](json& j) { j["_HashCodes"][0] = -1; },
       "_HashCodes[0]: the slot is marked free but is not in the free list"},
      {"stale hash", [](json& j) { j["_HashCodes"][0] = 1678518573; },
       "_HashCodes[0]: 1678518573 is not the hash of key 'a' (1678518572)"},
      {"chain through a free slot", [](json& j) { j["_Next"][2] = 1; }, "bucket 2 reaches the free slot 1"},
      {"chain loops", [](json& j) { j["_Next"][0] = 2; }, "bucket 2 loops or joins another chain at slot 2"},
      {"slot in another bucket's chain",
       [](json& j) { j["_Buckets"][0] = 0; },
       "_HashCodes[0]: hash 1678518572 belongs in bucket 2, but the slot is in the chain of bucket 0"},
      {"unreachable slot", [](json& j) { j["_Next"][2] = -1; }, "slot 0 (key 'a') is in no bucket chain"},
      {"duplicate key",
       [](json& j) {
         // Key and hash are changed together, so slot 2 still has a correct hash and stays in
         // bucket 2. Hash and chain checks then pass, and just the comparison of keys can find the
         // fault.
         j["_Keys"][2] = "a";
         j["_HashCodes"][2] = 1678518572;
       },
       "_Keys: key 'a' is stored twice (slots 0 and 2)"},
  };
  for (const Corruption& c : cases) {
    json j = json::parse(kTextGolden);
    c.edit(j);
    TextMap out;
    // An existing entry shows that a refused load leaves the target map as it was, not cleared or
    // half filled.
    out.Add("kept", 1);
    std::string error;
    EXPECT_FALSE(TextMap::FromJson(j, out, error)) << c.name;
    // Looking for the specific text makes sure the form was refused for the intended fault and not
    // for another one.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(out.Keys(), std::vector<std::string>{"kept"}) << c.name;
  }
}

// A save whose map holds "Griddle" twice, the first copy under a stale hash: FromJson refuses
// it, ReadStoredEntries hands the entries over in slot order so the record can be repaired.
TEST(DictionaryJson, StoredEntriesOfAMapWithAStaleHash) {
  TextMap map;
  map.Add("Griddle", 4);
  map.Add("Coffee", 2);
  json j = map.ToJson();
  // One more than the true hash is enough to make slot 0 stale.
  j["_HashCodes"][0] = KeyHash(std::string_view("Griddle")) + 1;
  j["_HashCodes"][2] = KeyHash(std::string_view("Griddle"));
  j["_Keys"][2] = "Griddle";
  j["_Values"][2] = 0;
  // Brings slot 2 into use. Buckets and links are not updated for it, so reading the entries must
  // go by the slots and not by the chains.
  j["_Count"] = 3;

  TextMap out;
  std::string error;
  EXPECT_FALSE(TextMap::FromJson(j, out, error));
  // The stale hash in slot 0 is the fault reported, although "Griddle" is also stored twice.
  EXPECT_NE(error.find("_HashCodes[0]"), std::string::npos) << error;

  std::vector<std::pair<std::string, int>> entries;
  ASSERT_TRUE(TextMap::ReadStoredEntries(j, entries, error)) << error;
  // Both copies come back with their own values, 4 and 0; choosing between them is left to the
  // caller.
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, int>>{{"Griddle", 4}, {"Coffee", 2}, {"Griddle", 0}}));

  // Reading the entries tolerates bad hashes but still requires arrays of equal length, since a
  // slot's key and value are matched by index.
  j["_Values"].erase(0);
  EXPECT_FALSE(TextMap::ReadStoredEntries(j, entries, error));
  EXPECT_EQ(error, "_Values: 2 entries, but _Buckets has 3");
}

TEST(DictionaryJson, PlainObjectsAddKeysInOrder) {
  TextMap map;
  std::string error;
  ASSERT_TRUE(TextMap::FromPlainJson(json::parse(R"({"CountUnits": 2, "Speed": 5, "Cost": 0})"), map, error));
  // The order is that of the text, which the ordered JSON type preserves; a sorting one would put
  // "Cost" first.
  EXPECT_EQ(map.Keys(), (std::vector<std::string>{"CountUnits", "Speed", "Cost"}));
  EXPECT_EQ(map.Get("Speed"), 5);

  // "CountUnits" is valid and comes before the bad value, so this also checks that a failure part
  // of the way through adds nothing. The error names the key at fault.
  EXPECT_FALSE(TextMap::FromPlainJson(json::parse(R"({"CountUnits": 2, "Speed": 1.5})"), map, error));
  EXPECT_EQ(error, "Speed: not an integer");
  EXPECT_FALSE(TextMap::FromPlainJson(json::parse("[1]"), map, error));
  EXPECT_EQ(error, "not a JSON object of key: value pairs");
  EXPECT_EQ(map.Count(), 3);  // failures leave the map as it was
}

}  // namespace
