// What the descriptors of pages, media and images have in common.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/messages.hpp"
#include "core/text/numbers.hpp"

namespace kelvoran {

inline std::string_view unit_base_text(std::uint8_t base) {
    return base == 0 ? "10 in" : "10 cm";
}

inline Number size_text(Fraction size) {
    return edit(size, "ZZ,ZZ9V.99");
}

// How a formatter begins to say that a units value of 0 leaves it no size to show.
inline MsgText unable_text(const Context& ctx) {
    return MsgText("UNABLE TO CONTINUE ", ctx.field.sf_row->abbreviation, " PROCESSING: ");
}

inline void report_zero_units(Context& ctx) {
    emsg(ctx, Severity::error, MsgText(unable_text(ctx), hex_text(ctx.field.sf_data)));
}

}  // namespace kelvoran
