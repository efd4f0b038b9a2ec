/*
 * Turns a screen size into a canvas scale factor, either the smaller axis ratio or a blend of
 * both.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(CanvasScaler) {
  type.Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
  // A zero size would send log2 to minus infinity, so the factor stays 1.
  if (screenSize.x <= 0.f || screenSize.y <= 0.f) return 1.f;
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  // For 2560x720 against 1280x720 the logs are 1 and 0; match 0.5 gives 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
