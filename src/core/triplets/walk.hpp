// The walk over a list of triplets: self-describing parameters, each a length (1, counting itself),
// an id (2) and the bytes of that id.
#pragma once

#include "core/context.hpp"

namespace kelvoran {

// Prints every triplet of the list, the first as the continuation of ctx.list_line. The line is
// left holding the blanks that indent a further triplet, or the reason the walk stopped. A list is
// cut from the field's own_data(), since the padding of a record holds no triplets.
void triplet(Context& ctx, Bytes list);

// Looks ahead for the triplet that sets the code page, so that a name standing before the list can
// be translated by it.
void set_cpgid(Context& ctx, Bytes list);

}  // namespace kelvoran
