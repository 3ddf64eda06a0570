/*
 * Reads coordinates in the size and byte order that ctx.graphics.coord_type selects, and lays them
 * out for the listing. The text helpers get their values from goca_coord, which looks at the type
 * on each call. The type must therefore be set before the first coordinate is read.
 */
#include "graphics/coordinates.hpp"

namespace kelvoran {
namespace {

bool is_high_first(const Context& ctx) {
    return ctx.graphics.coord_type == 0x00 || ctx.graphics.coord_type == 0x04;
}

bool is_low_first(const Context& ctx) {
    return ctx.graphics.coord_type == 0x05;
}

}  // namespace

std::string_view coord_type_text(const Context& ctx) {
    if (is_high_first(ctx)) {
        return " 2-byte, high first,";
    }
    return is_low_first(ctx) ? " 4-byte, low first," : " invalid frame coordinate type,";
}

Count coord_size(const Context& ctx) {
    return is_low_first(ctx) ? 4 : 2;
}

std::int32_t goca_coord(const Context& ctx, Bytes bytes, Count pos, Count len) {
    if (is_high_first(ctx)) {
        return bytes.signed_value(pos, len);
    }
    if (!is_low_first(ctx)) {
        return 0;
    }
    // The top byte comes last and alone carries the sign; the others are or-ed in below it. FE FF
    // FF FF starts as -1 and ends as -2.
    std::int32_t value = bytes.signed_value(pos + len - 1, 1);
    for (Count at = pos + len - 2; at >= pos; --at) {
        value = value << 8 | bytes[at];
    }
    return value;
}

Number coord_text(const Context& ctx, Bytes order, Count pos, Count len) {
    return edit(goca_coord(ctx, order, pos, len), "----9V.9999");
}

void append_point(Context& ctx, std::string_view label, Bytes point, Count len,
                  std::string_view separator) {
    ctx.list_line.append(label, coord_text(ctx, point, 1, len), separator,
                         coord_text(ctx, point, 1 + len, len));
}

}  // namespace kelvoran
