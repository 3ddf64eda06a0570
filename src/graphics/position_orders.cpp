// The orders that set one or two pairs of values: of coordinates, or of plain 2-byte numbers.
#include "graphics/coordinates.hpp"
#include "graphics/orders.hpp"

namespace kelvoran::orders {
namespace {

void append_coordinates(Context& ctx, std::string_view label, Bytes order) {
    append_point(ctx, label, order.from(3), coord_size(ctx), ",");
}

void append_numbers(Context& ctx, std::string_view label, Bytes pair) {
    ctx.list_line.append(label, right(pair.signed_value(1, 2), 14), ",",
                         right(pair.signed_value(3, 2), 14));
}

}  // namespace

void position(Context& ctx, Bytes order) {
    append_coordinates(ctx, "Xg, Yg: ", order);
}

void character_shear(Context& ctx, Bytes order) {
    append_coordinates(ctx, "Hx, Hy: ", order);
}

void marker_cell(Context& ctx, Bytes order) {
    append_coordinates(ctx, "CellX, CellY: ", order);
}

// The four values (3-10) that turn a unit circle into the arc's ellipse.
void arc_parameters(Context& ctx, Bytes order) {
    append_numbers(ctx, " Xg, Yg: ", order.from(3));
    append_numbers(ctx, " Xg, Yg: ", order.from(7));
}

// Width and height (3-6), optionally their fractions (7-10).
void character_cell(Context& ctx, Bytes order) {
    append_numbers(ctx, "Width, Height: ", order.from(3));
    if (order[2] > 4) {
        append_numbers(ctx, " Width, Height Fraction: ", order.from(7));
    }
}

}  // namespace kelvoran::orders
