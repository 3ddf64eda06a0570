// Triplets that describe a font.
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran::triplets {
namespace {

// The first row has a text for the set bit and one for the clear bit; the second row has a text
// for one state alone.
constexpr Flag usage_flags[] = {{0x40, " vector", " bitmapped"}, {0x20, " transformed"}};

// Codes 4 and 5 have no row, so encoding_scheme prints them as Reserved, like the codes above 6.
constexpr Name encodings[] = {
    {0, " Default"},
    {1, " EBCDIC"},
    {2, " VRO-PC Data"},
    {3, " VRO-PC Display"},
    {6, " EBCDIC Presentation"},
};
constexpr Name character_widths[] = {{1, " Single-byte"}, {2, " Double-byte"}};

constexpr Name metrics[] = {{1, "Fixed Metric"}, {2, "Relative Metric"}};

}  // namespace

void text_orientation(Context& ctx, Bytes t) {
    // rotdsp is handed the whole triplet and a starting position, not a byte already picked out,
    // so it does its own reading from byte 3 on.
    ctx.list_line.append("      Text Orientation (6170) ", rotdsp(t, 3));
}

void font_class(Context& ctx, Bytes t) {
    // Byte 3 is not printed; the three values shown start at byte 4.
    ctx.list_line.append("Class: ", right(t[4], 14), "Subclass: ", right(t[5], 14),
                         "Group: ", right(t[6], 14));
}

// Weight class (3), width class (4), height (5-6), width (7-8), design flags (9), usage flags (20).
void font_descriptor(Context& ctx, Bytes t) {
    // Height and width are read as signed two-byte numbers. Bytes 10 to 19 are passed over without
    // being printed.
    ctx.list_line.append("     Font Descriptor Specification: ", weight_class_text(t[3]), " ",
                         width_class_text(t[4]), " ", font_flags_text(t[9]),
                         flags_text(t[20], usage_flags), " FtHeight",
                         edit(t.signed_value(5, 2), "ZZ,ZZ9"), " FtWidth",
                         edit(t.signed_value(7, 2), "ZZ,ZZ9"));
}

// Encoding and character width (3, half a byte each), extensions (4).
void encoding_scheme(Context& ctx, Bytes t) {
    // Byte 3 packs two codes: the shift leaves the high half and the mask the low half. For 0x61
    // these are 6 and 1, printed as EBCDIC Presentation and Single-byte.
    ctx.list_line.append("     Encoding Scheme ID:", name_of(t[3] >> 4, encodings, " Reserved"),
                         name_of(t[3] & 0x0F, character_widths, " Reserved"),
                         t[4] == 0 ? " No extensions" : " Reserved");
}

void horizontal_scale(Context& ctx, Bytes t) {
    ctx.list_line.append("     Font Horizontal Scale Factor: ", edit(t.stdez(3, 2), "---,-99"));
}

void base_font_character_set(Context& ctx, Bytes t) {
    ctx.list_line.append("     Font Coded Graphic Character Set Global Id  for base font ",
                         hex_text(t.slice(3, 2)));
}

// Metric technology (3), unit base (4), units per unit base (5-6).
void font_resolution(Context& ctx, Bytes t) {
    // Unit base 0 is the one value with a text of its own. Units per unit base are printed even
    // when the base is unknown.
    ctx.list_line.append(
        " Font Resolution & Technology: ", name_of(t[3], metrics, "Unknown Metric"),
        t[4] == 0 ? " Raster Base 10 in" : " unknown Unit Base",
        " Units/Base: ", edit(t.stdez(5, 2), "Z9999"));
}

}  // namespace kelvoran::triplets
