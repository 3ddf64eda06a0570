// Triplets that measure an object area and place an object. The units and sizes are kept for the
// object area descriptor.
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran::triplets {
namespace {

constexpr Name mappings[] = {
    {0x00, "Position"},           {0x10, "Position and trim"},
    {0x20, "Scale to fit"},       {0x30, "Center and trim"},
    {0x41, "Image point-to-pel"}, {0x42, "Image point-to-pel double dot"},
    {0x50, "Replicate and trim"}, {0x60, "Scale to fill"},
};

constexpr Name included_types[] = {{0xDF, "Overlay"}, {0x5F, "Segment"}};

std::string_view unit_base(std::uint8_t base) {
    return base == 0 ? "inches     " : "centimeters";
}

// X and Y, 3 bytes each.
void take_sizes(ObjectArea& area, Bytes t, Count pos) {
    area.oa_xsize = t.signed_value(pos, 3);
    area.oa_ysize = t.signed_value(pos + 3, 3);
}

}  // namespace

void mapping_option(Context& ctx, Bytes t) {
    ctx.list_line.append("      Mapping Option: ", name_of(t[3], mappings, "Unknown"));
}

// X and Y unit base (3, 4), X and Y units per unit base (5-8).
void object_area_units(Context& ctx, Bytes t) {
    ObjectArea& area = ctx.object_area;
    area.oa_xunits = t.signed_value(5, 2);
    area.oa_yunits = t.signed_value(7, 2);
    ctx.list_line.append("     Object Area Measurement Units: XOABase: ", unit_base(t[3]),
                         " YOABase: ", unit_base(t[4]), " XOAValue: ", blanks(5),
                         right(area.oa_xunits, 9), " YOAValue: ", right(area.oa_yunits, 9));
}

// Size type (3), X and Y size (4-9).
void object_area_size(Context& ctx, Bytes t) {
    ObjectArea& area = ctx.object_area;
    take_sizes(area, t, 4);
    ctx.list_line.append("     Object Area Size: SizeType: ", hex_text(t.slice(3, 1)),
                         " XOASize: ", blanks(5), right(area.oa_xsize, 14),
                         " YOASize: ", right(area.oa_ysize, 14));
}

// X and Y offset (4-9), X and Y extent (10-15).
void area_definition(Context& ctx, Bytes t) {
    const auto value = [t](Count pos) { return edit(t.stdez(pos, 3), "ZZ,ZZ9"); };
    ctx.list_line.append("     Area Definition: X,Y offset:", value(4), " ", value(7),
                         " X,Y extent:", value(10), " ", value(13));
}

void color_specification(Context& ctx, Bytes t) {
    ctx.list_line.append("Color Specification:",
                         process_color_text(t, t[1], " Unknown Color Format"));
}

// Object type (3), name (4-11), X and Y offset (12-17). A known type takes the line for itself.
void included_object(Context& ctx, Bytes t) {
    ListLine& line = ctx.list_line;
    if (const auto type = find_name(t[3], included_types)) {
        line.assign(*type);
    } else {
        line.append("unknown object");
    }
    if (ctx.field.sf_row->abbreviation == "LND") {  // stands to the right, under the table's row
        line = ListLine(blanks(61), line);
    }
    ObjectArea& area = ctx.object_area;
    take_sizes(area, t, 12);
    line.append(" ", t.slice(4, 8), " X Offset: ", edit(area.oa_xsize, "---,--9"),
                " Y Offset: ", edit(area.oa_ysize, "---,--9"));
}

}  // namespace kelvoran::triplets
