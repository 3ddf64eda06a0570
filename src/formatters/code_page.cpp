// The fields of a code page, and the index of a coded font, which pairs code pages with fonts.
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

constexpr Name encodings[] = {
    {0x1100, " EBCDIC SBCS"},
    {0x1200, " EBCDIC DBCS"},
    {0x2100, " VRO-PC Data SBCS"},
    {0x3100, " VRO-PC Display SBCS"},
    {0x6100, " EBCDIC Presentation SBCS"},
    {0x6200, " EBCDIC Presentation DBCS"},
};

constexpr Flag cpc_flags[] = {
    {0x80, " ID Sort; ", " Code Point Sort; "},
    {0x08, " VARIABLE SPACING; ", " FIXED SPACING; "},
};

constexpr Flag cp_use_flags[] = {
    {0x80, " INVALID; ", " VALID; "},
    {0x40, "UNPRINTABLE; ", "PRINTABLE; "},
    {0x20, "NOT INCREMENTED; ", "INCREMENTED; "},
};

// An index entry with a code point of one byte.
constexpr Count default_cpi_glen = 10;

// From 1440ths of an inch.
Number inches(Bytes group, Count pos) {
    return edit(Fraction{group.signed_value(pos, 2), 1440}, "Z9V.9999");
}

}  // namespace

// Coded Font Index: groups of character set (1-8), code page (9-16), vertical size (17-18),
// horizontal scale (19-20) and section (25). Three bytes are enough for a last one. Untranslated.
void cfi(Context& ctx) {
    ctx.list_line.assign(" CFI:  Code Page   Character Set   Font Section Hor Scale Vert Scale");
    flush_line(ctx, indent(ctx));
    for (const auto [number, group] : ctx.field.sf_data.groups(1, 25, ctx.field.data_len - 2)) {
        ctx.listing.put_line(indent(ctx) + 8, group.slice(9, 8), blanks(4), group.first(8),
                             blanks(9), hex_byte(group[25]), blanks(9), inches(group, 19), " in",
                             blanks(4), inches(group, 17), " in");
    }
}

// Code Page Control: default character (1-8) and its use flags (9), group length of the index (10),
// section and code point of the space (11, 12), flags (13).
void cpc(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(" Default Character: ", cp_translate(data.first(8), ctx.cur_cpgid),
                         flags_text(data[9], cp_use_flags), " Group Len ",
                         right(data.signed_value(10, 1), 14), " Space Char Section ",
                         hex_byte(data[11]), " Space Code Point ", hex_byte(data[12]),
                         flags_text(data[13], cpc_flags));
    ctx.font_resource.cpi_glen = data[10] != 0 ? data[10] : default_cpi_glen;
}

// Code Page Descriptor: description (1-32), length of a character id (33-34), code points assigned
// (35-38), global ids (39-42), optionally encoding scheme (43-44).
void cpd(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ListLine& line = ctx.list_line;
    line.append(" ", cp_translate(data.first(32), ctx.cur_cpgid),
                "     Code Points:", sf_num_field(data, 35, 4),
                " GCSGID: ", sf_num_field(data, 39, 2), " CPGID: ", sf_num_field(data, 41, 2),
                "Chars Assigned ", right(data.signed_value(35, 4), 14), " GCGID Length ",
                right(data.signed_value(33, 2), 14));
    if (ctx.field.data_len <= 42) {
        return;
    }
    if (const auto encoding = find_name(data.stdez(43, 2), encodings)) {
        line.append(*encoding);
    } else {
        line.append(" Unknown Encoding ", hex_text(data.slice(43, 2)));
    }
}

// Code Page Index: groups of character id (1-8), use flags (9) and code point.
void cpi(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const Count cpi_glen = ctx.font_resource.cpi_glen;
    ctx.list_line.assign(" CPI:   #    NAME  CODE-POINT    ATTRIBUTES");
    flush_line(ctx, indent(ctx));
    for (const auto [number, group] : data.groups(1, cpi_glen, data.size())) {
        const Bytes code_point = group.between(10, cpi_glen);
        ctx.listing.put_line(indent(ctx) + 6, right(number, 3), blanks(2),
                             cp_translate(group.first(8), ctx.cur_cpgid), blanks(3),
                             hex_text(code_point), blanks(3), code_point, blanks(6),
                             flags_text(group[9], cp_use_flags));
    }
}

}  // namespace kelvoran
