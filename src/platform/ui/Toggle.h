#pragma once
// Toggle: an on/off switch. A tap while interactable (Selectable.h) flips it. `graphic` (the
// check mark) is enabled exactly while it is on.
//
// isOn(value) tells onValueChanged(value) when the value changes; SetIsOnWithoutNotify changes it
// silently (a settings window showing the stored value).
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace engine {

class Toggle final : public Selectable {
 public:
  Ref<Graphic> graphic;
  WidgetEvent<bool> onValueChanged{"onValueChanged"};

  bool isOn() const { return isOn_; }
  void isOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnTapped(const PointerEventData& event) override;

 protected:
  void OnEnable() override;

 private:
  friend struct ToggleFields;
  void ShowGraphic();

  bool isOn_ = true;
};

}  // namespace engine
