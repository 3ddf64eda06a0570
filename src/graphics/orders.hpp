// The handlers of the drawing orders, by the file that holds them.
#pragma once

#include "core/context.hpp"

namespace kelvoran::orders {

// A handler appends an order's parameters behind its name. `order` runs from the order's code to
// the end of the field, so an order shorter than its layout reads on into the next. In a long
// order, byte 2 is the number of bytes after it.
using Handler = void(Context& ctx, Bytes order);

inline Count order_column(const Context& ctx) {
    return indent(ctx) + 1;
}

// All that a long order holds behind its length.
inline Bytes parameters(Bytes order) {
    return order.slice(3, order[2]);
}

// hex_orders.cpp
Handler name_only, hex_operand, hex_first_byte, hex_first_pair, hex_parameters, extension;

// attribute_orders.cpp
Handler line_type, line_end, line_join, line_width, pattern_symbol, marker_symbol, character_set,
    process_color;

// position_orders.cpp
Handler position, character_shear, marker_cell, arc_parameters, character_cell;

// segment_orders.cpp
Handler begin_segment, begin_area, viewing_window;

// line_orders.cpp
Handler points_at_current, line_or_fillet, marker, relative_line_at_current, relative_line;

// box_orders.cpp
Handler box_at_current, box;

// string_orders.cpp
Handler string_at_current, character_string;

// arc_orders.cpp
Handler arc_at_current, arc, full_arc_at_current, full_arc, partial_arc;

// image_orders.cpp
Handler begin_image_at_current, begin_image, image_data;

}  // namespace kelvoran::orders
