#include "data/progress/BalansData.h"

#include <cmath>

float BalansData::Sceler() const { return std::pow(delta, static_cast<float>(pow)); }
