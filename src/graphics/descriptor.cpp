// Graphics Data Descriptor: instructions of a code (1), a length (2) and that many bytes.
#include "core/text/tables.hpp"
#include "graphics/coordinates.hpp"
#include "graphics/graphics.hpp"

namespace kelvoran {
namespace {

constexpr Flag picture_flags[] = {
    {0x80, "", " 2-D presentation space,"},
    {0x40, " Absolute dimension (L-units),", " No absolute picture dimensions,"},
    {0x20, " Device resolution,"},
};

constexpr Name default_sets[] = {
    {0x00, "Drawing Attributes"}, {0x01, "Line Attributes"},    {0x02, "Character Attributes"},
    {0x03, "Marker Attributes"},  {0x04, "Pattern Attributes"}, {0x05, "Viewing Window"},
    {0x07, "Viewing Transform"},  {0x08, "Parameter Type"},     {0x0B, "Arc Parameters"},
    {0x0F, "Draw Control"},
};

// Flags (3), coordinate type (5), unit base (6), then seven values of that type: X and Y units,
// one that is not shown, and the window's left, right, bottom and top.
void picture_descriptor(Context& ctx, Bytes instruction) {
    ctx.graphics.coord_type = instruction[5];
    ctx.list_line.append(" Set Picture Descriptor: ", flags_text(instruction[3], picture_flags),
                         coord_type_text(ctx), instruction[6] == 0 ? " 10 in," : " 10 cm,");
    flush_line(ctx, indent(ctx) + 1);

    const auto value = [&](Count index) {
        return goca_coord(ctx, instruction, 7 + index * coord_size(ctx), coord_size(ctx));
    };
    const auto units = [&](Count index) { return edit(value(index), "ZZ,ZZ9V.99999"); };
    const auto limit = [&](Count index) { return edit(value(index), "SSS,SS9V.99999"); };
    ctx.list_line.append(blanks(4), " X Units ", units(0), " Y Units ", units(1), " X,Y Left Top ",
                         limit(3), " ", limit(6), " X,Y Right Bot ", limit(4), " ", limit(5));
}

void order_subset(Context& ctx, Bytes instruction) {
    ctx.list_line.append(" Drawing Order Subset:  Subset Type: ", hex_text(instruction.slice(3, 1)),
                         " Subset Level: ", hex_text(instruction.slice(6, 1)),
                         " Subset Version: ", hex_text(instruction.slice(7, 1)));
}

// Set of attributes (3), mask (4-5), flags (6), values.
void current_defaults(Context& ctx, Bytes instruction) {
    ctx.list_line.append(
        " Set Current Defaults: ", name_of(instruction[3], default_sets, "Reserved"),
        " Mask=", hex_text(instruction.slice(4, 2)),
        instruction[6] & 0x80 ? " Set Values" : " Standard Defaults", " ",
        hex_text(instruction.between(7, instruction[2] + 2)));
}

struct InstructionRow {
    Codes codes;
    void (*decoder)(Context& ctx, Bytes instruction);
};

constexpr InstructionRow instruction_rows[] = {
    {{0xF6}, picture_descriptor}, {{0xF7}, order_subset}, {{0x21}, current_defaults}};
constexpr auto instruction_index = index_by_code(instruction_rows);

}  // namespace

void gdd(Context& ctx) {
    // A new object continues no order of the last one.
    ctx.graphics.order_carry = 0;
    ctx.graphics.order_head.clear();
    for (Bytes rest = ctx.field.own_data(); !rest.empty();) {
        if (const InstructionRow* row = instruction_index[rest[1]]) {
            row->decoder(ctx, rest);
            rest = rest.after(rest[2] + 2);
        } else {
            ctx.list_line.append(" Unknown GDD parameter ");
            rest = rest.after(1);
        }
        flush_line(ctx, indent(ctx) + 1);
    }
}

}  // namespace kelvoran
