/*
 * Base destructor that withdraws queued entries before their channel pointers dangle.
 */
#include "core/events/ITypeEvent.h"

#include "core/events/NotifierEvents.h"

namespace Core {

ITypeEvent::~ITypeEvent() { NotifierEvents::Forget(this); }

}  // namespace Core
