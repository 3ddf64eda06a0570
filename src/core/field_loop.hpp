// The field loop: every unit is checked, identified, headed, shown and printed.
#pragma once

#include <span>
#include <string_view>

#include "core/context.hpp"

namespace kelvoran {

// A formatter finds the field in ctx.field and its heading in ctx.list_line. It may print lines of
// its own; what it leaves in the line is printed for it, re-spaced to single blanks.
using Formatter = void(Context& ctx);

struct DispatchRow {
    std::string_view abbreviation;
    Formatter* formatter;
};
using DispatchTable = std::span<const DispatchRow>;

// Runs to the end of the input or of the range asked for, unless AnalysisEnded cuts it short.
void field_loop(Context& ctx, DispatchTable dispatch);

}  // namespace kelvoran
