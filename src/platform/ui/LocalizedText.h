#pragma once
// LocalizedText: keeps the Text on its object showing a term's translation in the current
// language, from when it is enabled and again after every change of language. A term the
// language lacks shows as "[term]", so a missing translation is visible rather than blank.
#include <string>

#include "platform/Component.h"

namespace engine {

class LocalizedText final : public Component {
 public:
  std::string term;

  // Sets the term and shows its translation at once.
  void SetTerm(std::string newTerm);
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};

}  // namespace engine
