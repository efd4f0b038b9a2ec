#include "kitchen/food/FoodFieldCodecs.h"

#include <string>
#include <tuple>
#include <utility>

namespace engine {
namespace {

using detail::Json;

// Reads one key of a record: its problems are reported with the key in front.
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

template <class R, class V>
struct Key {
  const char* name;
  V R::*member;
};

template <class R, class... V>
void ReadRecord(const Json& v, R& out, FieldReader& r, const std::tuple<Key<R, V>...>& keys) {
  if (!v.is_object()) {
    r.Error("expected an object, got " + detail::DescribeJson(v));
    return;
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    bool known = false;
    std::apply(
        [&](const auto&... key) {
          auto readKey = [&](const auto& k) {
            if (known || it.key() != k.name) return;
            known = true;
            KeyReader keyReader(r, k.name);
            using Value = std::remove_cvref_t<decltype(out.*k.member)>;
            FieldCodec<Value>::Read(it.value(), out.*k.member, keyReader);
          };
          (readKey(key), ...);
        },
        keys);
    if (!known) r.Error("unknown key '" + it.key() + "'");
  }
}

template <class R, class... V>
Json WriteRecord(const R& value, const std::tuple<Key<R, V>...>& keys) {
  Json out = Json::object();
  std::apply(
      [&](const auto&... key) {
        ((out[key.name] = FieldCodec<std::remove_cvref_t<decltype(value.*key.member)>>::Write(
              value.*key.member)),
         ...);
      },
      keys);
  return out;
}

const auto kPropertiKeys =
    std::tuple{Key<OptionsFillingProperti, ::FoodType>{"Type", &OptionsFillingProperti::Type},
               Key<OptionsFillingProperti, int>{"MinCount", &OptionsFillingProperti::MinCount},
               Key<OptionsFillingProperti, int>{"MaxCount", &OptionsFillingProperti::MaxCount}};

const auto kViewKeys =
    std::tuple{Key<ViewForType, Ingredient>{"ingredient", &ViewForType::ingredient},
               Key<ViewForType, StateCookable>{"state", &ViewForType::state},
               Key<ViewForType, SpritePtr>{"sprite", &ViewForType::sprite}};

}  // namespace

void FieldCodec<OptionsFillingProperti>::Read(const Json& v, OptionsFillingProperti& out,
                                              FieldReader& r) {
  ReadRecord(v, out, r, kPropertiKeys);
}

Json FieldCodec<OptionsFillingProperti>::Write(const OptionsFillingProperti& v) {
  return WriteRecord(v, kPropertiKeys);
}

void FieldCodec<ViewForType>::Read(const Json& v, ViewForType& out, FieldReader& r) {
  ReadRecord(v, out, r, kViewKeys);
}

Json FieldCodec<ViewForType>::Write(const ViewForType& v) { return WriteRecord(v, kViewKeys); }

}  // namespace engine
