/*
 * Supplies the parts of the dictionary that do not depend on the key type: the prime capacities a
 * map grows through, and the JSON forms of float and picture values. Picture names go through one
 * replaceable, process-wide resolver.
 */
#include "data/SerializableDictionary.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/ResetHooks.h"
#include "platform/Resources.h"

namespace {

constexpr std::array<int, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,
    89,      107,     131,     163,     197,     239,     293,     353,     431,     521,
    631,     761,     919,     1103,    1327,    1597,    1931,    2333,    2801,    3371,
    4049,    4861,    5839,    7013,    8419,    10103,   12143,   14591,   17519,   21023,
    25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,   108631,  130363,
    156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559,
    5999471, 7199369};

// Capacities beyond the table avoid primes just above a multiple of 101.
constexpr int kHashPrime = 101;

// Trial division by odd numbers up to the square root; 64-bit arithmetic keeps d * d from
// overflowing.
bool IsPrime(int64_t n) {
  if (n < 2) return false;
  if (n % 2 == 0) return n == 2;
  for (int64_t d = 3; d * d <= n; d += 2)
    if (n % d == 0) return false;
  return true;
}

using SpriteValue = DictionaryValue<engine::SpritePtr>;

SpriteValue::Resolver& InstalledResolver() {
  static SpriteValue::Resolver resolver;
  // The static initialiser adds the reset hook just once, on first use.
  static const bool hooked = (engine::AddResetHook([] { resolver = nullptr; }), true);
  (void)hooked;
  return resolver;
}

}  // namespace

int HashPrimes::GetPrime(int min) {
  for (const int prime : kPrimes)
    if (prime >= min) return prime;
  // Setting the lowest bit starts at an odd number, and the 64-bit candidate can pass the int
  // limit and end the loop.
  for (int64_t candidate = min | 1; candidate <= std::numeric_limits<int>::max(); candidate += 2)
    if (IsPrime(candidate) && (candidate - 1) % kHashPrime != 0) return static_cast<int>(candidate);
  return min;
}

int HashPrimes::ExpandPrime(int oldSize) {
  // Doubled in 64 bits so the limit check sees the true size. Growing from 3 wants 6 and gets 7;
  // from 7 it wants 14 and gets 17.
  const int64_t wanted = 2 * static_cast<int64_t>(oldSize);
  if (wanted > std::numeric_limits<int>::max())
    throw std::length_error("SerializableDictionary: a map cannot grow beyond " +
                            std::to_string(oldSize) + " slots");
  return GetPrime(static_cast<int>(wanted));
}

// Goes through the shortest text because widening 0.1f directly to double would store
// 0.10000000149011612.
nlohmann::ordered_json DictionaryValue<float>::ToJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  *end = '\0';
  // strtod needs the terminator added above, since to_chars writes none.
  return std::strtod(text, nullptr);
}

bool DictionaryValue<float>::FromJson(const nlohmann::ordered_json& j, float& value) {
  if (j.is_null()) {
    value = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (!j.is_number()) return false;
  value = j.get<float>();
  return true;
}

void DictionaryValue<engine::SpritePtr>::SetResolver(Resolver resolver) {
  InstalledResolver() = std::move(resolver);
}

bool DictionaryValue<engine::SpritePtr>::FromJson(const nlohmann::ordered_json& j,
                                                  engine::SpritePtr& value) {
  // Cleared first, so a null, an empty name or a wrong type leaves no earlier picture behind.
  value = nullptr;
  if (j.is_null()) return true;
  if (!j.is_string()) return false;
  const std::string& name = j.get_ref<const std::string&>();
  if (name.empty()) return true;
  const SpriteValue::Resolver& resolver = InstalledResolver();
  value = resolver ? resolver(name) : engine::Resources::LoadSprite(name);
  return true;
}
