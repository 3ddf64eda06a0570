// Which formatter shows which field. The core is handed this table, and so includes no formatter.
#pragma once

#include "core/field_loop.hpp"

namespace kelvoran {

DispatchTable dispatch_table();

}  // namespace kelvoran
