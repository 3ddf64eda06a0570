// The character string orders. A string is in the code page of the font selected last.
#include "graphics/coordinates.hpp"
#include "graphics/orders.hpp"

namespace kelvoran::orders {
namespace {

void append_string(Context& ctx, Bytes string) {
    ctx.list_line.append(">", cp_translate(string, current_font(ctx.fonts).code_page), "<");
}

}  // namespace

void string_at_current(Context& ctx, Bytes order) {
    append_string(ctx, parameters(order));
}

// The start point is counted as 4 bytes of the length under every coordinate type.
void character_string(Context& ctx, Bytes order) {
    append_point(ctx, "Xg, Yg: ", order.from(3), coord_size(ctx), " ,");
    ctx.list_line.append(" ");
    append_string(ctx, order.slice(3 + 2 * coord_size(ctx), order[2] - 4));
}

}  // namespace kelvoran::orders
