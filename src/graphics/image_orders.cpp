// The orders that carry an image inside graphics.
#include "graphics/coordinates.hpp"
#include "graphics/orders.hpp"

namespace kelvoran::orders {
namespace {

// Format (1-2), width (3-4), height (5-6).
void append_image_size(Context& ctx, Bytes image) {
    ctx.list_line.append(" Format: ", right(image.stdez(1, 2), 14),
                         " Width: ", right(image.stdez(3, 2), 14),
                         " Height: ", right(image.stdez(5, 2), 14));
}

}  // namespace

void begin_image_at_current(Context& ctx, Bytes order) {
    append_image_size(ctx, order.from(3));
}

void begin_image(Context& ctx, Bytes order) {
    append_point(ctx, "Xg, Yg: ", order.from(3), coord_size(ctx), ", ");
    append_image_size(ctx, order.from(3 + 2 * coord_size(ctx)));
}

// As much as fits the line; the dots follow even when that is all of it.
void image_data(Context& ctx, Bytes order) {
    ctx.list_line.append(edit(order[2], "ZZ9"), " ",
                         hex_text(parameters(order).first(text_room(ctx) / 2)), "...");
}

}  // namespace kelvoran::orders
