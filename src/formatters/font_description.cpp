// The fields that describe a font as a whole.
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/walk.hpp"
#include "formatters/font_technology.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

constexpr Name technologies[] = {
    {unbounded_raster, " (Unbounded) "},
    {bounded_raster, " (Bounded) "},
    {dbcs_outline, " (Type 0 DBCS outline) "},
    {type_1_outline, " (Type 1 Printer File Binary) "},
};

// Each of these three is an X and a Y value taken together.
constexpr Name unit_bases[] = {{0x0000, " 10 inches"}, {0x0202, " relative"}};
constexpr Name font_units[] = {{0x09600960, " 240 pel base"}, {0x03E803E8, " Relative base"}};
constexpr Name resolutions[] = {
    {0x09600960, " 240 pel"}, {0x0BB80BB8, " 300 pel"}, {0, " no resolution value"}};

constexpr Flag fnc_flags[] = {
    {0x80, " MICR; "},
    {0x40, " Extension "},
    {0x08, " Adjusted Baseline Offset; "},
    {0x02, " Uniform Character Box; ", " Variable Character Box; "},
    {0x01, " Restricted; "},
};

void take_font_state(FontResource& font, Bytes data) {
    font.font_tech = data[2];
    font.fno_glen = data[15];
    font.fni_glen = data[16];
    font.fnp_glen = data[21];
    font.fnm_glen = data[22];
    // A power of two; 0 stands for one beyond any count.
    font.pattern_align = data[17] < 63 ? Count{1} << data[17] : 0;
}

void append_measure(ListLine& line, Bytes data) {
    constexpr std::string_view invalid = " invalid measure";
    if (const auto units = find_name(data.stdez(7, 4), font_units)) {
        line.append(name_of(data.stdez(5, 2), unit_bases, invalid), *units);
    } else {
        line.append(invalid);
    }
}

// Starts collecting a name map, in place of any that is not finished.
void open_name_map(Context& ctx, Bytes data) {
    const NameMap map{.fnn_glen = data[36],
                      .fnn_data_count = data.stdez(37, 4),
                      .fnn_name_count = data.stdez(41, 2),
                      .fnn_buf = {}};
    ctx.list_line.append(" FNN: group len ", right(map.fnn_glen, 3), " data count ",
                         right(map.fnn_data_count, 9), " names count ",
                         right(map.fnn_name_count, 5));
    ctx.font_resource.name_map = map.fnn_data_count >= 0 ? std::optional(map) : std::nullopt;
}

}  // namespace

// Font Control: technology (2), flags (4), unit base and units (5-10), character box (11-14),
// the group lengths of the tables (15, 16, 21, 22), pattern alignment (17) and bytes (18-20).
// The long form adds resolution (25-28) and, for outline fonts, pattern bytes (29-30), the sizes of
// the name map (36-42) and triplets.
void fnc(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    take_font_state(ctx.font_resource, data);

    ListLine& line = ctx.list_line;
    const std::uint8_t technology = ctx.font_resource.font_tech;
    line.append(name_of(technology, technologies, " (Unknown font technology)"));
    if (technology == unbounded_raster) {
        line.append(" UNIFORM INLINE OFFSET", sf_num_field(data, 21, 2));
    } else if (technology == bounded_raster) {
        line.append("CHARBOX-SIZE: 0,0 ->", sf_num_field(data, 11, 2), ",",
                    sf_num_field(data, 13, 2), "BYTES:", sf_num_field(data, 18, 3));
        append_measure(line, data);
    }
    line.append(flags_text(data[4], fnc_flags));
    if (ctx.field.data_len <= 22) {
        return;
    }

    line.append(name_of(data.stdez(25, 4), resolutions, " unknown resolution"));
    if (technology == unbounded_raster || technology == bounded_raster) {
        return;
    }
    line.append(" FNG bytes ", sf_num_field(data, 29, 2));
    open_name_map(ctx, data);
    if (ctx.field.data_len > 42) {
        triplet(ctx, ctx.field.own_data().from(43));
    }
}

// Font Descriptor: typeface (1-32), weight and width class (33, 34), the maximum, nominal and
// minimum of the vertical size in tenths of a point (35-40) and of the horizontal size (41-46),
// design flags (65), global ids (77-80), triplets.
void fnd(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const auto points = [data](Count pos) {
        return edit(Fraction{data.stdez(pos, 2), 10}, "Z9V.9");
    };
    ctx.list_line.append(" ", cp_translate(data.first(32), ctx.cur_cpgid),
                         weight_class_text(data[33]), " ", width_class_text(data[34]), " ",
                         font_flags_text(data[65]), "Max Point Size: ", points(35),
                         " Min Point Size: ", points(39), " Nom Point Size: ", points(37));
    flush_line(ctx, indent(ctx));

    const auto value = [data](Count pos) { return sf_num_field(data, pos, 2); };
    ctx.list_line.append("     Horizontal Size(1440ths)-Max: ", value(41), " Min: ", value(45),
                         " Nom: ", value(43), " GCSGID: ", value(77), " FGID: ", value(79),
                         " GCGID: ", value(81));
    if (ctx.field.data_len > 80) {
        triplet(ctx, ctx.field.own_data().from(81));
    }
}

// Font index record: name (2-33), half the orientation (34), and from byte 40 entries of point size
// times ten (1-2), weight (3), width (4), design flags (5) and font name (7-14). Untranslated.
void kqz(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(" ", data.slice(2, 32), "ORIENT/2=", sf_num_field(data, 34, 1));
    flush_line(ctx, indent(ctx));

    const Count column = indent(ctx) + 38;
    ctx.listing.put_line(column, "  #  PTS*10 WEIGHT WIDTH  NAME");
    for (const auto [number, entry] : data.whole_groups(40, 14)) {
        ctx.listing.put_line(column, right(number, 3), blanks(2), sf_num_field(entry, 1, 2),
                             sf_num_field(entry, 3, 1), sf_num_field(entry, 4, 1),
                             entry.slice(7, 8), font_flags_text(entry[5]));
    }
    ctx.listing.advance(1);
}

}  // namespace kelvoran
