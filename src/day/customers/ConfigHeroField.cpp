#include "day/customers/ConfigHeroField.h"

#include <string>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

using detail::Json;

// Reports a key's problems with the key in front.
class KeyReader final : public FieldReader {
 public:
  KeyReader(FieldReader& outer, std::string key) : outer_(outer), key_(std::move(key)) {}
  void Error(const std::string& problem) override { outer_.Error(key_ + ": " + problem); }
  SpritePtr Sprite(const std::string& name) override { return outer_.Sprite(name); }
  void Reference(const Json& value, std::function<std::string(GameObject*)> assign) override {
    outer_.Reference(value, std::move(assign));
  }

 private:
  FieldReader& outer_;
  std::string key_;
};

// Calls visit(name, member) for every field of the record, in declaration order.
template <class Record, class Visit>
void EachField(Record& c, Visit&& visit) {
  visit("CoinsPerFood", c.CoinsPerFood);
  visit("MinDeley", c.MinDeley);
  visit("MaxDeley", c.MaxDeley);
  visit("MinOrderSize", c.MinOrderSize);
  visit("MaxOrderSize", c.MaxOrderSize);
  visit("StartMoodMin", c.StartMoodMin);
  visit("StartMoodMax", c.StartMoodMax);
  visit("MinTips", c.MinTips);
  visit("MaxTips", c.MaxTips);
  visit("FirstF", c.FirstF);
  visit("SecondF", c.SecondF);
  visit("HeroWaitTime", c.HeroWaitTime);
  visit("PayWait", c.PayWait);
}

}  // namespace

void FieldCodec<ConfigHero>::Read(const Json& v, ConfigHero& out, FieldReader& r) {
  if (!v.is_object()) {
    r.Error("expected an object, got " + detail::DescribeJson(v));
    return;
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    bool known = false;
    EachField(out, [&](const char* name, auto& member) {
      if (known || it.key() != name) return;
      known = true;
      KeyReader keyReader(r, name);
      FieldCodec<std::remove_cvref_t<decltype(member)>>::Read(it.value(), member, keyReader);
    });
    if (!known) r.Error("unknown key '" + it.key() + "'");
  }
}

Json FieldCodec<ConfigHero>::Write(const ConfigHero& v) {
  Json out = Json::object();
  EachField(v, [&](const char* name, const auto& member) {
    out[name] = FieldCodec<std::remove_cvref_t<decltype(member)>>::Write(member);
  });
  return out;
}

}  // namespace engine
