/*
 * Translates a customer's settings between JSON and the ConfigHero record. A single member table
 * serves both directions, so the keys that are written are the keys that are read back, and the
 * two functions below simply hand their arguments to it. A field added to ConfigHero is neither
 * loaded nor saved until it is listed in that table.
 */
#include "day/customers/ConfigHeroField.h"

#include "platform/RecordCodec.h"

namespace engine {
namespace {

// In the record's declaration order, which is the order they are written in.
const auto kConfigHeroCodec = RecordCodec<ConfigHero>()
                                  .Member("CoinsPerFood", &ConfigHero::CoinsPerFood)
                                  .Member("MinDeley", &ConfigHero::MinDeley)
                                  .Member("MaxDeley", &ConfigHero::MaxDeley)
                                  .Member("MinOrderSize", &ConfigHero::MinOrderSize)
                                  .Member("MaxOrderSize", &ConfigHero::MaxOrderSize)
                                  .Member("StartMoodMin", &ConfigHero::StartMoodMin)
                                  .Member("StartMoodMax", &ConfigHero::StartMoodMax)
                                  .Member("MinTips", &ConfigHero::MinTips)
                                  .Member("MaxTips", &ConfigHero::MaxTips)
                                  .Member("FirstF", &ConfigHero::FirstF)
                                  .Member("SecondF", &ConfigHero::SecondF)
                                  .Member("HeroWaitTime", &ConfigHero::HeroWaitTime)
                                  .Member("PayWait", &ConfigHero::PayWait);

}  // namespace

// Fills the caller's record in place, which is how values without a key survive.
void FieldCodec<ConfigHero>::Read(const detail::Json& v, ConfigHero& out, FieldReader& r) {
  kConfigHeroCodec.Read(v, out, r);
}

detail::Json FieldCodec<ConfigHero>::Write(const ConfigHero& v) {
  return kConfigHeroCodec.Write(v);
}

}  // namespace engine
