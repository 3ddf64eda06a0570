// The orders that carry a list of points, or of one-byte offsets from point to point. The list
// starts at the current position or at a point of its own.
#include <algorithm>

#include "graphics/coordinates.hpp"
#include "graphics/orders.hpp"

namespace kelvoran::orders {
namespace {

// Numbered pairs from order byte `first`, of values `len` bytes long that `text_at` lays out. A
// pair that only begins within the order is shown whole, but none that the field's end cuts. The
// line is printed whenever it is full, or could not hold the next pair.
template <class TextAt>
void append_pairs(Context& ctx, Bytes order, Count first, Count len, TextAt text_at) {
    const Count last_start = std::min<Count>(order[2] + 1, order.size() + 1 - 2 * len);
    Count number = 0;
    for (Count pos = first; pos <= last_start; pos += 2 * len) {
        const Number label = right(++number, 2);
        const Text<48> pair(" X", label, ":", text_at(pos), " Y", label, ":", text_at(pos + len));
        if (pair.size() > ctx.list_line.room()) {
            flush_line(ctx, order_column(ctx));
        }
        ctx.list_line.append(pair);
        if (ctx.list_line.size() > text_room(ctx)) {
            flush_line(ctx, order_column(ctx));
        }
    }
}

void check_length(Context& ctx, bool valid) {
    if (!valid) {
        ctx.list_line.append(" Invalid length ");
    }
}

void append_points(Context& ctx, Bytes order, Count first) {
    const Count len = coord_size(ctx);
    check_length(ctx, order[2] % 4 == 0);
    append_pairs(ctx, order, first, len,
                 [&](Count pos) { return coord_text(ctx, order, pos, len); });
}

void append_start_and_points(Context& ctx, Bytes order, std::string_view separator) {
    append_point(ctx, "Xg, Yg: ", order.from(3), coord_size(ctx), separator);
    append_points(ctx, order, 3 + 2 * coord_size(ctx));
}

// A valid length covers whole pairs, and all that comes before the first. One that lies in the next
// field is not judged.
void append_offsets(Context& ctx, Bytes order, Count first) {
    check_length(ctx, order.size() < 2 || (order[2] % 2 == 0 && order[2] + 3 >= first));
    append_pairs(ctx, order, first, 1,
                 [&](Count pos) { return right(order.signed_value(pos, 1), 3); });
}

}  // namespace

void points_at_current(Context& ctx, Bytes order) {
    append_points(ctx, order, 3);
}

void line_or_fillet(Context& ctx, Bytes order) {
    append_start_and_points(ctx, order, ", ");
}

void marker(Context& ctx, Bytes order) {
    append_start_and_points(ctx, order, " ,");
}

void relative_line_at_current(Context& ctx, Bytes order) {
    append_offsets(ctx, order, 3);
}

// The start point (3-6) is two plain numbers, whatever the coordinate type.
void relative_line(Context& ctx, Bytes order) {
    ctx.list_line.append("Xg, Yg: ", right(order.signed_value(3, 2), 5), ",",
                         right(order.signed_value(5, 2), 5));
    append_offsets(ctx, order, 7);
}

}  // namespace kelvoran::orders
