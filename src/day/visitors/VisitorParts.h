#pragma once
// VisitorParts: a special visitor's template says whether it has the parts it cannot do without
// (its animator, the cat's bubble, the collider a tap needs). The spawners ask their template on
// their first frame; a template that lacks one is reported once and its visitor does not come.
#include <string>

class VisitorParts {
 public:
  virtual ~VisitorParts() = default;
  // The name of the first missing part ("_anim", "_buble", ...); empty when none is missing.
  virtual std::string MissingPart() const = 0;
};
