// The arc orders.
#include "graphics/coordinates.hpp"
#include "graphics/orders.hpp"

namespace kelvoran::orders {
namespace {

// A whole byte and a fraction byte. The fraction shows as its number of 256ths.
Text<7> multiplier_text(Bytes order, Count pos) {
    return Text<7>(edit(order[pos], "ZZ9"), ".", edit(order[pos + 1], "999"));
}

// Four bytes, half of them a fraction that is dropped; shown within one turn.
Number angle_text(Bytes order, Count pos) {
    const std::int32_t degrees = order.signed_value(pos, 4) / 0x10000;
    return edit((degrees % 360 + 360) % 360, "Z9V.99");
}

}  // namespace

// A point, a multiplier.
void arc_at_current(Context& ctx, Bytes order) {
    const Count len = coord_size(ctx);
    append_point(ctx, "Xg, Yg: ", order.from(3), len, ", ");
    ctx.list_line.append(multiplier_text(order, 3 + 2 * len));
}

// Only the first three coordinates are shown.
void arc(Context& ctx, Bytes order) {
    const Count len = coord_size(ctx);
    append_point(ctx, "Xg, Yg: ", order.from(3), len, ", ");
    ctx.list_line.append(", ", coord_text(ctx, order, 3 + 2 * len, len));
}

void full_arc_at_current(Context& ctx, Bytes order) {
    ctx.list_line.append(" Multiplier: ", multiplier_text(order, 3));
}

// The centre, of whose X only 2 bytes count under any type, and a multiplier.
void full_arc(Context& ctx, Bytes order) {
    const Count len = coord_size(ctx);
    ctx.list_line.append("Xg, Yg: ", coord_text(ctx, order, 3, 2), ", ",
                         coord_text(ctx, order, 3 + len, len),
                         " Multiplier: ", multiplier_text(order, 3 + 2 * len));
}

// Optionally a start point, then centre (1-4), multiplier (5-6), start and sweep angle (7-14). The
// length tells whether there is a start point, not the code.
void partial_arc(Context& ctx, Bytes order) {
    Bytes curve = order.from(3);
    if (order[2] != 14) {
        append_point(ctx, "Xg, Yg: ", curve, 2, ",");
        curve = curve.after(4);
    }
    append_point(ctx, "XCent, YCent: ", curve, 2, ",");
    ctx.list_line.append("Mult: ", multiplier_text(curve, 5),
                         "Start/Sweep Angles: ", angle_text(curve, 7), ",", angle_text(curve, 11));
}

}  // namespace kelvoran::orders
