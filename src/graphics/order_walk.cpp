// Graphics Data: drawing orders, one to a line. An order may run on into the fields that follow.
#include <algorithm>

#include "core/text/tables.hpp"
#include "graphics/graphics.hpp"
#include "graphics/orders.hpp"

namespace kelvoran {
namespace {

using namespace orders;

// Says where an order's length is found. order_len turns it into a size, and pass_order also
// derives from it how many bytes must be there before that size is known.
enum class Form : std::uint8_t {
    one_byte,   // the code alone
    two_byte,   // the code and an operand
    long_form,  // the code, a length (2) and that many bytes
    extended,   // the code, a qualifier, a length (3-4) and that many bytes
};
using enum Form;

// One row serves both halves of the walk: the name and the handler make the line, while the form
// alone decides how far to move on. A wrong form would make the walk take parameter bytes for
// codes, or skip orders.
struct OrderRow {
    Codes codes;
    Form form;
    std::string_view name;  // with any label that comes before the first parameter
    // Also compared by address in resume_order, so the font is caught up on only for rows that
    // name character_set itself.
    Handler* handler;
};

// Two codes in one row are shown alike.
constexpr OrderRow order_rows[] = {
    {{0x00}, one_byte, " NOP ", name_only},
    {{0x01}, long_form, " Comment: ", hex_parameters},
    {{0x33, 0x03}, long_form, " Set Character Cell ", character_cell},
    {{0x04}, long_form, " Segment Characteristics CHID ", hex_first_byte},
    {{0x07}, long_form, " Call Segment (not AFP)", hex_first_byte},
    {{0x08, 0x48}, two_byte, " Set Pattern Set LCID ", hex_operand},
    {{0x28, 0x09}, two_byte, " Set Pattern Symbol ", pattern_symbol},
    {{0x0A, 0x4A}, two_byte, " Set Color ", hex_operand},
    {{0x0C, 0x4C}, two_byte, " Set Mix ", hex_operand},
    {{0x0D, 0x4D}, two_byte, " Set Background Mix ", hex_operand},
    {{0x11, 0x51}, long_form, " Set Fractional Line Width:", line_width},
    {{0x14, 0x54}, long_form, " Set Individual Attribute: (not AFP) ", hex_parameters},
    {{0x15, 0x55}, long_form, " Set Stroke Line Width: (not AFP)", line_width},
    {{0x18, 0x58}, two_byte, " Set Line Type ", line_type},
    {{0x19, 0x59}, two_byte, " Set Line Width ", hex_operand},
    {{0x1A, 0x5A}, two_byte, " Set Line End ", line_end},
    {{0x1B, 0x5B}, two_byte, " Set Line Join (not AFP)", line_join},
    {{0x21, 0x61}, long_form, " Set Current Position ", position},
    {{0x22, 0x62}, long_form, " Set Arc Parameters", arc_parameters},
    {{0x43, 0x23}, long_form, " Set Pick Identifier (not AFP)", hex_first_byte},
    {{0x24, 0x64}, long_form, " Set Model Transform (not AFP)", hex_first_pair},
    {{0x25, 0x65}, long_form, " Set Background Color ", hex_first_pair},
    {{0x26, 0x66}, long_form, " Set Extended Color ", hex_first_pair},
    {{0x27, 0x67}, long_form, " Set Viewing Window (not AFP)", viewing_window},
    {{0x29, 0x69}, two_byte, " Set Marker Symbol ", marker_symbol},
    {{0x31}, long_form, " Set Viewing Transform (not AFP)", hex_first_pair},
    {{0x32}, long_form, " Set Segment Boundary (not AFP)", hex_first_pair},
    {{0x34, 0x74}, long_form, " Set Character Angle ", position},
    {{0x35, 0x75}, long_form, " Set Character Shear ", character_shear},
    {{0x37, 0x77}, long_form, " Set Marker Cell ", marker_cell},
    {{0x38, 0x78}, two_byte, " Set Character Set ", character_set},
    {{0x39, 0x79}, two_byte, " Set Character Precision ", hex_operand},
    {{0x3A, 0x7A}, two_byte, " Set Character Direction ", hex_operand},
    {{0x3B, 0x7B}, two_byte, " Set Marker Precision ", hex_operand},
    {{0x3C, 0x7C}, two_byte, " Set Marker Set ", hex_operand},
    {{0x3E}, two_byte, " End Prolog: (not AFP)", name_only},
    {{0x3F}, two_byte, " Pop: (not AFP)", name_only},
    {{0x49}, two_byte, " End Element: (not AFP)", name_only},
    {{0x60}, long_form, " End Area: ", hex_parameters},
    {{0x68}, two_byte, " Begin Area:", begin_area},
    {{0x70}, long_form, " Segment name: (not AFP)", begin_segment},
    {{0x71}, two_byte, " End Segment: (not AFP)", name_only},
    {{0x7D}, two_byte, " Close Figure: (not AFP)", name_only},
    {{0x7F}, two_byte, " End Path: (not AFP)", name_only},
    {{0x80}, long_form, " Box @ Current Position: ", box_at_current},
    {{0x81}, long_form, " Line @ Current Position: ", points_at_current},
    {{0x82}, long_form, " Marker @ Current Position: ", points_at_current},
    {{0x83}, long_form, " Character String at Current Position: ", string_at_current},
    {{0x85}, long_form, " Fillet @ Current Position: ", points_at_current},
    {{0x86}, long_form, " Arc @ Current Position: (not AFP)", arc_at_current},
    {{0x87}, long_form, " Full Arc @ Current Position: ", full_arc_at_current},
    {{0x91}, long_form, " Begin Image at Current Position: ", begin_image_at_current},
    {{0x92}, long_form, " Image length: ", image_data},
    {{0x93}, long_form, " End Image: ", hex_parameters},
    {{0xA0, 0xE0}, long_form, " Set Pattern Reference Point: (not AFP)", hex_parameters},
    {{0xA1}, long_form, " Relative Line @ Current Position: ", relative_line_at_current},
    {{0xA3, 0xE3}, long_form, " Partial Arc: ", partial_arc},
    {{0xA4, 0xE4}, long_form, " Sharp Fillet: (not AFP)", hex_parameters},
    {{0xA5, 0xE5}, long_form, " Bezier Curve: (not AFP)", hex_parameters},
    {{0xA6, 0xE6}, long_form, " Set Indexed Color: (not AFP)", hex_parameters},
    {{0xA7, 0xE7}, long_form, " Set Background Indexed Color: (not AFP)", hex_parameters},
    {{0xB1, 0xF1}, long_form, " Character String Move: (not AFP)", hex_parameters},
    {{0xB2}, long_form, " Set Process Color", process_color},
    {{0xB4}, long_form, " Set Clip Path: (not AFP)", hex_parameters},
    {{0xC0}, long_form, " Box: ", box},
    {{0xC1}, long_form, " Line: ", line_or_fillet},
    {{0xC2}, long_form, " Marker: ", marker},
    {{0xC3}, long_form, " Character String: ", character_string},
    {{0xC5}, long_form, " Fillet: ", line_or_fillet},
    {{0xC6}, long_form, " Arc: (not AFP)", arc},
    {{0xC7}, long_form, " Full Arc: ", full_arc},
    {{0xD0}, long_form, " Begin Path: (not AFP)", hex_parameters},
    {{0xD1}, long_form, " Begin Image: ", begin_image},
    {{0xD2}, long_form, " Begin Element: (not AFP) ", hex_parameters},
    {{0xD3}, long_form, " Label: (not AFP) ", hex_parameters},
    {{0xD6}, long_form, " BitBlt: (not AFP) ", hex_parameters},
    {{0xD7}, long_form, " Fill Path: (not AFP) ", hex_parameters},
    {{0xD8}, long_form, " Modify Path: (not AFP) ", hex_parameters},
    {{0xE1}, long_form, " Relative Line: ", relative_line},
    {{0xFE}, extended, " Extension Order:", extension},
};
// Leads from a code to its row, or to null for a code that no row lists.
constexpr auto order_index = index_by_code(order_rows);

// Being one_byte, it makes the walk try the very next byte as a code, so a run of unlisted bytes
// prints one line for each until a known code turns up.
constexpr OrderRow unknown_order{{}, one_byte, " Unknown Drawing Order ", name_only};

const OrderRow& row_of(Bytes order) {
    const OrderRow* known = order_index[order[1]];
    return known != nullptr ? *known : unknown_order;
}

// The whole size of an order, counted from its code. A long order with 8 in byte 2 takes 10 bytes;
// an extended one with 0x01 0x00 in bytes 3-4 takes 4 + 256 = 260.
Count order_len(Form form, Bytes order) {
    switch (form) {
        case two_byte:
            return 2;
        case long_form:
            return 2 + order[2];
        case extended:
            return 4 + order.stdez(3, 2);
        default:
            return 1;
    }
}

// The bytes to move on. An order whose length or operand lies in a field to come is kept for it.
Count pass_order(Context& ctx, Form form, Bytes order) {
    // With no bytes to read, the lengths must count as 0, which leaves the fixed part: 1, 2, 2 and
    // 4 bytes for the forms in the order they are declared. That much has to be present before
    // order_len can give the real size.
    const Count head_size = order_len(form, Bytes());
    if (order.size() < head_size && !ctx.field.cut_short()) {
        ctx.graphics.order_head.assign(order);
        // Using up all the bytes at hand ends the loop in gad; the order is then taken up again by
        // resume_order in the next field.
        return order.size();
    }
    return order_len(form, order);
}

// The bytes from the start of `data` that belong to an order of an earlier field, which has listed
// it. Only the choice of a font has an effect to catch up on.
Count resume_order(Context& ctx, Bytes data) {
    // Kept bytes mean that the length or operand was still to come. Without them order_carry
    // already holds the count to skip, which is 0 if the last order ended with its field.
    const Count kept = ctx.graphics.order_head.size();
    if (kept == 0) {
        return ctx.graphics.order_carry;
    }
    // The kept bytes are joined to the new data before the clear, which would lose them. The clear
    // in turn must come before pass_order, which fills order_head again if the order's head is
    // still incomplete.
    const OrderHead head(ctx.graphics.order_head, data);
    ctx.graphics.order_head.clear();

    const Bytes order(head);
    const OrderRow& row = row_of(order);
    // The handler ran in the earlier field, before the operand was there, so the font is selected
    // here without listing the order twice.
    if (row.handler == character_set) {
        select_font(ctx.fonts, order[2]);
    }
    // The size counts from the order's code, but the caller counts from the start of `data`, so
    // the kept bytes come off. With 0xFE and a qualifier kept, and 0x00 0x0A opening this field,
    // the order is 14 bytes long and 12 of them are skipped.
    return pass_order(ctx, row.form, order) - kept;
}

}  // namespace

// A field that holds nothing but the rest of an earlier order shows only its heading.
void gad(Context& ctx) {
    const Bytes data = ctx.field.own_data();
    // Positions count from 1, so with nothing to resume the first order is at 1.
    Count order_pos = resume_order(ctx, data) + 1;
    while (order_pos <= data.size()) {
        const Bytes order = data.from(order_pos);
        const OrderRow& row = row_of(order);
        ctx.list_line.append(row.name);
        // The handler gets no bytes of later fields; parameters that run on into them are skipped
        // there, not listed.
        row.handler(ctx, order);
        if (ctx.list_line.size() > 0) {  // a list of points may have printed all of itself
            flush_line(ctx, order_column(ctx));
        }
        // At least 1 is added each time, since even an order of length 0 has its code and a kept
        // head is not empty, so the loop ends.
        order_pos += pass_order(ctx, row.form, order);
    }
    // Measured against own_len, this is what the last order still has to come. With own_len 100,
    // an order at 95 with 20 in byte 2 is 22 bytes long, so order_pos becomes 117 and 16 are
    // carried. If the next field has only 10 bytes, its loop does not run and 6 are carried on.
    ctx.graphics.order_carry = std::max<Count>(order_pos - 1 - ctx.field.own_len, 0);
}

}  // namespace kelvoran
