// An image element that is split over fields is shown by the field that completes it, if one does.
#pragma once

#include "core/context.hpp"

namespace kelvoran {

// For when none can any more: lists the bytes that came, counts an error and forgets them.
void abandon_split_element(Context& ctx);

}  // namespace kelvoran
