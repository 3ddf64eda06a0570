// The Begin and End fields, and the state that spans the group between them.
#pragma once

#include "core/context.hpp"

namespace kelvoran {

void show_begin(Context& ctx);
void show_end(Context& ctx);

}  // namespace kelvoran
