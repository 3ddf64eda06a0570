// The box orders: reserved (3-4), the corners, and optionally the two axes of rounded corners. The
// places are those of 2-byte coordinates under every type.
#include "graphics/coordinates.hpp"
#include "graphics/orders.hpp"

namespace kelvoran::orders {
namespace {

// Each axis is shown when it begins within the order.
void append_axes(Context& ctx, Bytes order, Count pos, std::string_view gap) {
    const Count last = order[2] + 2;
    if (pos <= last) {
        ctx.list_line.append(gap, "Haxis: ", right(order.stdez(pos, 2), 5));
    }
    if (pos + 2 <= last) {
        ctx.list_line.append(gap, "Vaxis: ", right(order.stdez(pos + 2, 2), 5));
    }
}

}  // namespace

void box_at_current(Context& ctx, Bytes order) {
    append_point(ctx, "Diagonal Corner Xg, Yg: ", order.from(5), 2, ", ");
    append_axes(ctx, order, 9, "  ");
}

void box(Context& ctx, Bytes order) {
    append_point(ctx, "First Corner Xg, Yg: ", order.from(5), coord_size(ctx), ", ");
    append_point(ctx, " Diagonal Corner Xg, Yg: ", order.from(9), coord_size(ctx), ", ");
    append_axes(ctx, order, 13, " ");
}

}  // namespace kelvoran::orders
