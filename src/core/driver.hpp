// A whole run: start-up, the analysis, the end-of-run lines.
#pragma once

#include "core/field_loop.hpp"
#include "platform/host.hpp"

namespace kelvoran {

// Returns the exit status: 0, 4 after warnings, 8 after errors or a run that could not be finished.
int run(const Host& host, DispatchTable dispatch);

}  // namespace kelvoran
