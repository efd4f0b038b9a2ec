#pragma once
// CustomBurnView: makes the pictures of the banner rewards of the achievements window, each a
// new active copy of the flag view template `_flagView` (kept inactive in the scene), to be
// parented by the caller.
//
//   Get(index)     the café's burnt-food banner: the first `_Views` entry of café `index` (an
//                  empty entry, so no picture, when none) gives the sprite (`path`, a sprite
//                  name) and whether it stands in flame.
//   GetSmile()     the banner for the customers sent away: the sprite `_smilePath`, no flame.
//   GetTutorial()  the banner for the lessons: the sprite `_tutorialPath`, no flame.
// A copy whose sprite name is empty stays as the template made it.
#include <string>
#include <vector>

#include "menus/achievements/AchiveFlagView.h"
#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Ref.h"

class CustomBurnView final : public engine::Component {
 public:
  struct View {
    int index = 0;
    std::string path;
    bool _inFlame = false;
  };

  std::vector<View> _Views;
  engine::Ref<AchiveFlagView> _flagView;
  std::string _smilePath;
  std::string _tutorialPath;

  AchiveFlagView* Get(int index) const;
  AchiveFlagView* GetSmile() const;
  AchiveFlagView* GetTutorial() const;

 private:
  AchiveFlagView* Make(const std::string& path, bool inFlame) const;
};

namespace engine {
template <>
struct FieldCodec<CustomBurnView::View> {
  static constexpr const char* kKind = "banner view";
  static void Read(const detail::Json& v, CustomBurnView::View& out, FieldReader& r);
  static detail::Json Write(const CustomBurnView::View& v);
};
}  // namespace engine
