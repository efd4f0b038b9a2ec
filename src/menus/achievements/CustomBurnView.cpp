/*
 * Builds banner pictures from one template. Get, GetSmile and GetTutorial only choose a sprite
 * name and a flame setting; Make does the copying and filling for all three. The codec in the
 * middle lets the `_Views` entries be read and written as component fields.
 */
#include "menus/achievements/CustomBurnView.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"
#include "platform/RecordCodec.h"
#include "platform/Resources.h"

ENGINE_COMPONENT(CustomBurnView) {
  type.Field("_Views", &CustomBurnView::_Views)
      .Field("_flagView", &CustomBurnView::_flagView)
      .Field("_smilePath", &CustomBurnView::_smilePath)
      .Field("_tutorialPath", &CustomBurnView::_tutorialPath);
}

namespace engine {
namespace {
// The quoted names are the keys in the stored data, so renaming one breaks the reading of existing
// entries.
const auto kViewCodec = RecordCodec<CustomBurnView::View>()
                            .Member("index", &CustomBurnView::View::index)
                            .Member("path", &CustomBurnView::View::path)
                            .Member("_inFlame", &CustomBurnView::View::_inFlame);
}  // namespace

void FieldCodec<CustomBurnView::View>::Read(const detail::Json& v, CustomBurnView::View& out,
                                            FieldReader& r) {
  kViewCodec.Read(v, out, r);
}
detail::Json FieldCodec<CustomBurnView::View>::Write(const CustomBurnView::View& v) {
  return kViewCodec.Write(v);
}
}  // namespace engine

// Null when there is no template or the copy fails, so callers check the result. The copy has no
// parent yet.
AchiveFlagView* CustomBurnView::Make(const std::string& path, bool inFlame) const {
  if (!_flagView) return nullptr;
  AchiveFlagView* flag = engine::Instantiate(_flagView);
  if (flag == nullptr) return nullptr;
  // The template is kept inactive, so the copy has to be switched on.
  flag->gameObject()->SetActive(true);
  if (!path.empty()) flag->Ini(engine::Resources::LoadSprite(path), inFlame);
  return flag;
}

AchiveFlagView* CustomBurnView::Get(int index) const {
  const auto found = std::find_if(_Views.begin(), _Views.end(), [index](const View& v) { return v.index == index; });
  // Without an entry for the café, the default View has an empty path, and Make then skips Ini and
  // returns the copy unfilled.
  const View view = found != _Views.end() ? *found : View{};
  return Make(view.path, view._inFlame);
}

AchiveFlagView* CustomBurnView::GetSmile() const { return Make(_smilePath, false); }

AchiveFlagView* CustomBurnView::GetTutorial() const { return Make(_tutorialPath, false); }
