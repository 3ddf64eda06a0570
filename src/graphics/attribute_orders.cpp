// The orders that set how lines, areas, markers and characters are drawn.
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "graphics/orders.hpp"

namespace kelvoran::orders {
namespace {

// Operand values run on from 1 without a gap: 7 gives " Solid Line", and 9 falls through to the
// unknown text that line_type passes along.
constexpr Name line_types[] = {
    {1, " Dotted Line"},        {2, " Short Dashed Line"}, {3, " Dashed & Dotted Line"},
    {4, " Double Dotted Line"}, {5, " Long Dashed Line"},  {6, " Dashed & Double Dotted Line"},
    {7, " Solid Line"},         {8, " Invisible Line"},
};

constexpr Name line_ends[] = {{1, " Flat"}, {2, " Square"}, {3, " Round"}};
// The leading spaces matter here, because the row name " Set Line Join (not AFP)" ends without
// one.
constexpr Name line_joins[] = {{1, " Bevel"}, {2, " Round"}, {3, " Mitre"}};

// The values jump from 0x10 to 0x40, so an operand such as 0x11 shows the unknown text.
constexpr Name patterns[] = {
    {0x01, " Grey Density 1"},
    {0x02, " Grey Density 2"},
    {0x03, " Grey Density 3"},
    {0x04, " Grey Density 4"},
    {0x05, " Grey Density 5"},
    {0x06, " Grey Density 6"},
    {0x07, " Grey Density 7"},
    {0x08, " Grey Density 8"},
    {0x09, " Vertical Lines"},
    {0x0A, " Horizontal Lines"},
    {0x0B, " Diagonal 1 bot L to top R"},
    {0x0C, " Diagonal 2 bot L to top R"},
    {0x0D, " Diagonal 1 top L to bot R"},
    {0x0E, " Diagonal 2 top L to bot R"},
    {0x0F, " No shading"},
    {0x10, " Solid shading"},
    {0x40, " Blank"},
};

constexpr Name markers[] = {
    {0x01, " Cross"},          {0x02, " Plus"},           {0x03, " Diamond"},
    {0x04, " Square"},         {0x05, " Six-point star"}, {0x06, " Eight-point star"},
    {0x07, " Filled Diamond"}, {0x08, " Filled Square"},  {0x09, " Dot"},
    {0x0A, " Small Circle"},   {0x40, " Blank"},
};

// An operand of 0 goes back to the default, for every attribute.
void append_choice(Context& ctx, Bytes order, std::span<const Name> names,
                   std::string_view unknown) {
    // The test for 0 comes before the search, so a row for 0 in one of the tables would never be
    // shown.
    ctx.list_line.append(order[2] == 0 ? " Current Default" : name_of(order[2], names, unknown));
}

}  // namespace

void line_type(Context& ctx, Bytes order) {
    append_choice(ctx, order, line_types, " Unknown Line Type");
}

void line_end(Context& ctx, Bytes order) {
    append_choice(ctx, order, line_ends, " Unknown End Type");
}

void line_join(Context& ctx, Bytes order) {
    append_choice(ctx, order, line_joins, " Unknown Join Type");
}

// All the parameter bytes make one number.
void line_width(Context& ctx, Bytes order) {
    // The length sets how many bytes are read: a length of 2 with bytes 0x01 0x80 gives 384, set
    // to the right in 14 columns.
    ctx.list_line.append(" ", right(order.stdez(3, order[2]), 14));
}

void pattern_symbol(Context& ctx, Bytes order) {
    append_choice(ctx, order, patterns, " Unknown Pattern Symbol");
}

void marker_symbol(Context& ctx, Bytes order) {
    append_choice(ctx, order, markers, " Unknown Marker Symbol");
}

// The font stays selected beyond the graphics object, for text as well.
void character_set(Context& ctx, Bytes order) {
    // Selection has to come first, since the identifier and the font names below are read back
    // from ctx.fonts and not from the order. When the operand arrives only in the next field,
    // resume_order in order_walk.cpp makes this call again.
    select_font(ctx.fonts, order[2]);
    ctx.list_line.append(edit(ctx.fonts.cur_lcid, "ZZ9"), font_names_text(current_font(ctx.fonts)));
}

void process_color(Context& ctx, Bytes order) {
    // The length leaves out the code and itself, so order[2] + 2 is the place of the order's last
    // byte: a length of 12 ends at byte 14.
    ctx.list_line.append(process_color_text(order, order[2] + 2, " Unknown Color Space"));
}

}  // namespace kelvoran::orders
