/*
 * Defines the channel that reports the presentation's end and hooks it for the reset at a test's
 * start.
 */
#include "day/NewIngredientsShow.h"

#include "core/events/StaticChannels.h"

Core::TypeEvent<> NewIngredientsShow::EndShowNewIngridients;

namespace {
const bool channelsHooked = Core::ResetOnTestStart(NewIngredientsShow::EndShowNewIngridients);
}  // namespace
