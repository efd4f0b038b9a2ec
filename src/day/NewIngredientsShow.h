#pragma once
// NewIngredientsShow: what the day flow knows of the presentation of the ingredients new today
// (ShowNewIngridients, in the tutorials). The day flow asks for it when the start window closes
// and starts the day on EndShowNewIngridients.
#include "core/events/TypeEvent.h"
#include "platform/Component.h"

class NewIngredientsShow : public engine::Component {
 public:
  // Registered when the presentation is over (at once when there is nothing to show).
  static Core::TypeEvent<> EndShowNewIngridients;

  virtual void ShowAllNew() = 0;
};
