// The tables of a font. The last Font Control field gave the length and layout of their groups.
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "formatters/font_technology.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

// The technologies whose orientations and positions have the long layout.
bool is_bounded(std::uint8_t technology) {
    return technology == bounded_raster || technology == dbcs_outline ||
           technology == type_1_outline;
}

// The metrics of a font are 2 bytes each.
Number metric(Bytes group, Count pos) {
    return sf_num_field(group, pos, 2);
}

Number signed_metric(Bytes group, Count pos) {
    return sf_signed_field(group, pos, 2);
}

constexpr Flag orientation_flags[] = {
    {0x10, " USE 2.FNI_GROUP(DOUBLE-BYTE)"},
    {0x08, " KERNING;"},
    {0x04, " Uniform A-SPACE;"},
    {0x02, " Uniform BASEL.OFFSET;"},
    {0x01, " Uniform CHAR.INCR."},
};

// The top three bits number the font index that goes with the orientation.
Text<99> fnoflag(std::uint8_t flags) {
    return Text<99>("Font Index ", edit(flags >> 5, "Z9"), flags_text(flags, orientation_flags));
}

void append_heights(ListLine& line, std::string_view first_label, Bytes group) {
    line.append(first_label, signed_metric(group, 3), "UPPERCASE HEIGTH:", signed_metric(group, 5),
                "MAX.ASCENDER:", signed_metric(group, 7),
                "MAX.DESCENDER:", signed_metric(group, 9));
}

void append_spaces(ListLine& line, Bytes group) {
    line.append(sf_num_field(group, 15, 4), "|", signed_metric(group, 19), signed_metric(group, 21),
                signed_metric(group, 23));
}

void put_bounded_index(Context& ctx, Groups groups) {
    ctx.listing.put_line(indent(ctx), " FNI:   #   ID       INCR. AS-,DESCENDER  1+FNM_# |",
                         "       A,B,C-SPACE     BASELINE OFFSET");
    ListLine& line = ctx.list_line;
    for (const auto [number, group] : groups) {
        line.append(right(number, 4), blanks(2), cp_translate(group.first(8), ctx.cur_cpgid), " ",
                    metric(group, 9));
        if (ctx.font_resource.fni_glen > 10) {
            line.append(signed_metric(group, 11), signed_metric(group, 13));
            append_spaces(line, group);
            line.append(signed_metric(group, 27));
        }
        flush_line(ctx, indent(ctx) + 5);
    }
}

void put_unbounded_index(Context& ctx, Groups groups) {
    ctx.listing.put_line(indent(ctx), " FNI:   #      ID    INCREMENT   SIZE    ADDRESS:",
                         right(ctx.font_resource.pattern_align, 1), "|     A,B,C-SPACE");
    for (const auto [number, group] : groups) {
        ctx.list_line.append(right(number, 3), blanks(2), group.first(8), " ", metric(group, 9),
                             metric(group, 11), metric(group, 13));
        append_spaces(ctx.list_line, group);
        flush_line(ctx, indent(ctx) + 6);
    }
}

// From byte 3, entries of a character id (1-8) and the offset of its identifier (9-12). An
// identifier is a length (counting itself) and a text in the code page of the listing.
void put_name_map(Context& ctx, const NameMap& map) {
    ctx.listing.put_line(indent(ctx), "GCGID     Technology Specific Identifier");
    const Bytes data(map.fnn_buf);
    Bytes entry = data.from(3);
    for (Count left = map.fnn_name_count; left > 0 && !entry.empty(); --left) {
        const Bytes identifier = data.from(Count{entry.stdez(9, 4)} + 1);
        ctx.listing.put_line(indent(ctx), padded<8>(cp_translate(entry.first(8), ebcdic_cpgid)),
                             " ", identifier.between(2, identifier[1]).first(127));
        entry = entry.from(map.fnn_glen + 1);
    }
}

}  // namespace

// Font Index: groups of character id (1-8), increment (9-10), extent (11-14), pattern (15-18),
// A, B and C space (19-24) and baseline offset (27-28). The table replaces the heading.
void fni(Context& ctx) {
    ctx.list_line.clear();
    const Groups groups = ctx.field.sf_data.whole_groups(1, ctx.font_resource.fni_glen);
    if (ctx.font_resource.font_tech == unbounded_raster) {
        put_unbounded_index(ctx, groups);
    } else {
        put_bounded_index(ctx, groups);
    }
}

// Font Patterns Map: groups of character box width and height (1-4) and pattern address (5-8).
void fnm(Context& ctx) {
    const FontResource& font = ctx.font_resource;
    ctx.list_line.append("   # CHARACTER BOX   PATTERN DATA ADDRESS/",
                         right(font.pattern_align, 1));
    flush_line(ctx, indent(ctx));
    for (const auto [number, group] : ctx.field.sf_data.whole_groups(1, font.fnm_glen)) {
        ctx.listing.put_line(indent(ctx) + 6, right(number, 3), blanks(2), metric(group, 1),
                             metric(group, 3), sf_num_field(group, 5, 4));
    }
}

// Font Name Map. The table comes with the field that completes the data, before its heading.
void fnn(Context& ctx) {
    std::optional<NameMap>& map = ctx.font_resource.name_map;
    if (!map) {
        return;
    }
    // A field fills the place its length promises, with blanks for bytes it lacks.
    const Count collected = std::ssize(map->fnn_buf);
    const Count share = std::min(ctx.field.own_len, map->fnn_data_count - collected);
    map->fnn_buf.append(std::string_view(ctx.field.sf_data.first(share)));
    map->fnn_buf.resize(static_cast<std::size_t>(collected + share), ' ');

    if (collected + share == map->fnn_data_count) {
        put_name_map(ctx, *map);
        map.reset();
    }
}

// Font Orientation: a group for each rotation, with the metrics that its labels name.
void fno(Context& ctx) {
    const FontResource& font = ctx.font_resource;
    ListLine& line = ctx.list_line;
    for (const auto [number, group] : ctx.field.sf_data.whole_groups(1, font.fno_glen)) {
        if (is_bounded(font.font_tech)) {
            line.append(" ROTAT=", rotdsp(group, 1), "BASEL.OFFSET:", metric(group, 5),
                        "CHAR.INC.:", metric(group, 7), "VAR.SPACE INC.:", metric(group, 9),
                        "BASEL.EXTENT:", metric(group, 11), "M-SPACE:", metric(group, 15),
                        "FIG.SPACE:", metric(group, 19));
            flush_line(ctx, indent(ctx));
            ctx.listing.put_line(indent(ctx), blanks(5), "    CHAR.INC.:", metric(group, 21),
                                 "BASEL.INC.:", metric(group, 23), "A-SPACE:", metric(group, 25),
                                 fnoflag(group[13]));
        } else if (font.font_tech == unbounded_raster) {
            line.append(" ORIENT=", rotdsp(group, 1), "BASELINE:", metric(group, 5),
                        "UNIFORM INC.:", metric(group, 7), "VAR.INC.:", metric(group, 9),
                        "BASEL.EXTENT:", metric(group, 11), "M-SPACE:", metric(group, 15),
                        "FIG. SPACE:", metric(group, 19), "BASEL.INC.:", metric(group, 23),
                        fnoflag(group[13]));
        }
    }
}

// Font Position: a group for each rotation, with heights (3-10) and the underscore (18-22).
void fnp(Context& ctx) {
    FontResource& font = ctx.font_resource;
    constexpr Count unbounded_group = 10;
    if (ctx.field.data_len <= unbounded_group) {  // only an unbounded font has so short a field
        font.fnp_glen = unbounded_group;
        font.font_tech = unbounded_raster;
    }
    ListLine& line = ctx.list_line;
    for (const auto [number, group] : ctx.field.sf_data.whole_groups(1, font.fnp_glen)) {
        if (is_bounded(font.font_tech)) {
            append_heights(line, " LOWERCASE HEIGHT:", group);
            line.append("_ WIDTH:", signed_metric(group, 18),
                        "_ POSITION:", signed_metric(group, 21));
            flush_line(ctx, indent(ctx));
            line.append(blanks(5));
        } else if (font.font_tech == unbounded_raster) {
            append_heights(line, " LOWERCASE HEIGTH:", group);
        } else {
            line.append(" Unknown font technology ");
            return;
        }
    }
}

}  // namespace kelvoran
