/*
 * Taps and the notifying setter change the state through SetIsOnWithoutNotify, so the mark already
 * matches when listeners run.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/SelectableFields.h"

namespace engine {

struct ToggleFields {
  static void Describe(TypeBuilder<Toggle>& type) {
    detail::DescribeSelectable(type)
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged);
  }
};

ENGINE_COMPONENT(Toggle) { ToggleFields::Describe(type); }

void Toggle::isOn(bool on) {
  // An unchanged value ends here, so a listener that sets the same value again does not start
  // another round of calls.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::OnTapped(const PointerEventData&) {
  if (IsInteractable()) isOn(!isOn_);
}

// A state read into the field bypasses the setters, so the mark is brought in line here.
void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.get()) mark->Enabled(isOn_);
}

}  // namespace engine
