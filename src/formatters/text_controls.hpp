// The controls of presentation text.
#pragma once

#include "core/context.hpp"

namespace kelvoran {

struct ControlStep {
    Count length;  // to move on by, at least 1
    bool chained;  // another control follows without an escape
};

// Appends the control that `rest` begins with to ctx.list_line, and counts it.
ControlStep ptx_lookup(Context& ctx, Bytes rest);

}  // namespace kelvoran
