/*
 * Registers the playlist as a component field and hands it over on Start.
 */
#include "audio/ListMusic.h"

#include "audio/AudioController.h"
#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(ListMusic) { type.Field("_data", &ListMusic::_data); }

void ListMusic::Start() { AudioController::PlayListMusic(_data); }
