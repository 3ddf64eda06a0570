// The orders that open a segment or an area, or clip what follows.
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "graphics/orders.hpp"

namespace kelvoran::orders {
namespace {

constexpr Flag segment_attributes[] = {
    {0x80, " Invisible,", " Visible,"},
    {0x40, " Propogate invisible,"},
    {0x20, " Pickable,"},
    {0x10, " Propogate Pickable,"},
    {0x08, " Hilight,"},
    {0x04, " Propogate Hilight,"},
    {0x02, " Dynamic,"},
    {0x01, " Fast Chaining,"},
};

constexpr Flag segment_structure[] = {
    {0x80, " Unchained,", " Chained,"},
    {0x10, " Prolog,", " No prolog,"},
    {0x06, " Append segment", " New segment"},
};

constexpr Flag window_limits[] = {{0x20, " X Left Limit"},
                                  {0x10, " X Right Limit"},
                                  {0x08, " Y Bottom Limit"},
                                  {0x04, " Y Top Limit"}};

}  // namespace

// Name (3-6), flags (7, 8), length (9-10) of the segment's orders, which the walk meets next.
void begin_segment(Context& ctx, Bytes order) {
    ctx.list_line.append(
        hex_text(order.slice(3, 4)), " segment length: ", right(order.stdez(9, 2), 5),
        flags_text(order[7], segment_attributes), flags_text(order[8], segment_structure));
}

void begin_area(Context& ctx, Bytes order) {
    ctx.list_line.append(order[2] & 0x40 ? " Draw Boundary Lines" : " No Boundary Lines");
}

// Flags (3), which limits follow (4), the limits.
void viewing_window(Context& ctx, Bytes order) {
    ctx.list_line.append(order[3] & 0x80 ? " Replace current" : " Intersect current",
                         flags_text(order[4], window_limits), " ",
                         hex_text(parameters(order).from(3)));
}

}  // namespace kelvoran::orders
