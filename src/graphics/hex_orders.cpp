// The orders that are not decoded: after their name they show nothing, or bytes in hex.
#include "core/text/numbers.hpp"
#include "graphics/orders.hpp"

namespace kelvoran::orders {

void name_only(Context& /*ctx*/, Bytes /*order*/) {}

void hex_operand(Context& ctx, Bytes order) {
    ctx.list_line.append(hex_text(order.slice(2, 1)));
}

void hex_first_byte(Context& ctx, Bytes order) {
    ctx.list_line.append(hex_text(order.slice(3, 1)));
}

void hex_first_pair(Context& ctx, Bytes order) {
    ctx.list_line.append(hex_text(order.slice(3, 2)));
}

void hex_parameters(Context& ctx, Bytes order) {
    ctx.list_line.append(hex_text(parameters(order)));
}

void extension(Context& ctx, Bytes order) {
    ctx.list_line.append(" Qualifier ", hex_byte(order[2]), " ",
                         hex_text(order.slice(5, order.stdez(3, 2))));
}

}  // namespace kelvoran::orders
