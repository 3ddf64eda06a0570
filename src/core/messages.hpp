// Warnings, errors and fatal messages: framed, counted and limited.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/context.hpp"

namespace kelvoran {

enum class Severity : std::uint8_t { warning, error, fatal };

// Thrown to leave the field being analysed and go to the end-of-run lines.
struct AnalysisEnded {
    bool failed;  // by a fatal message or an error; or else a warning met the limit
};

using MsgText = Text<200>;

// Throws AnalysisEnded for a fatal message, and for any once a count is above its limit.
void emsg(Context& ctx, Severity severity, const MsgText& text);

// The lines of a fatal message alone, for start-up, when there is no analysis to end.
void put_fatal_message(Listing& listing, std::string_view text);

}  // namespace kelvoran
