#pragma once
// The event channels and the pump in one include: Core::Handler, Core::TypeEvent<A...>,
// Core::TypeEventSender<TSender[, TArgument]> and Core::NotifierEvents.
#include "core/events/Handler.h"
#include "core/events/NotifierEvents.h"
#include "core/events/TypeEvent.h"
#include "core/events/TypeEventSender.h"
