/*
 * Registers the test components Kinds and Special by name, tying each field's stored name to a
 * member pointer, so generic code such as Instantiate can handle the fields without knowing the
 * classes.
 */
#include "engine_kinds.h"

#include "platform/ComponentRegistry.h"

using kinds::Kinds;
using kinds::Special;

ENGINE_COMPONENT_NAMED(Kinds, "Kinds") {
  type.Field("flag", &Kinds::flag)
      .Field("count", &Kinds::count)
      .Field("small", &Kinds::small)
      .Field("weight", &Kinds::weight)
      .Field("label", &Kinds::label)
      .Field("size", &Kinds::size)
      .Field("spot", &Kinds::spot)
      .Field("tint", &Kinds::tint)
      .Field("flavor", &Kinds::flavor)
      .Field("picture", &Kinds::picture)
      .Field("target", &Kinds::target)
      .Field("peer", &Kinds::peer)
      .Field("counts", &Kinds::counts)
      .Field("flags", &Kinds::flags)
      .Field("labels", &Kinds::labels)
      .Field("route", &Kinds::route)
      .Field("targets", &Kinds::targets)
      .Field("peers", &Kinds::peers);
}

// Base takes in the fields registered for Kinds, so just the added one is listed.
ENGINE_COMPONENT_NAMED(Special, "Special") { type.Base<Kinds>().Field("extra", &Special::extra); }
