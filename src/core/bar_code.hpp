// What the bar code triplet and the bar code fields have in common.
#pragma once

#include <cstdint>

#include "core/context.hpp"
#include "core/text/tables.hpp"

namespace kelvoran {

// The flags of the human-readable interpretation that goes with a symbol.
FlagsText hri_flags_text(std::uint8_t flags);

// Where the lines of a symbol begin: two columns a level, not three.
Count symbol_column(const Context& ctx);

// Prints the symbology and sizes of a symbol, and returns the rest for the caller to print.
Text<120> bcstr(Context& ctx, Bytes symbol);

}  // namespace kelvoran
