// The input reader: cuts the file into units in stream, record or line mode.
#pragma once

#include "core/context.hpp"

namespace kelvoran {

// Delivers the next unit of the RECST/RECEND range in sf_data and numbers it, or sets end_of_data.
// Under CDP the unit comes with X'5A' put in front.
void next_field(Context& ctx);

// Whether every unit up to RECEND has been delivered, and another asked for.
bool past_record_range(const Context& ctx);

}  // namespace kelvoran
