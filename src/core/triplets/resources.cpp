// Triplets about resources: their local ids, their placement and their use.
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran::triplets {
namespace {

// Shared by the table and by resource_local_id, which selects a font for this type.
constexpr std::uint8_t coded_font = 0x05;

constexpr Name resource_types[] = {
    {0x00, "Usage Dependent"},
    {0x02, "Page Overlay"},
    {coded_font, "Coded Font"},
    {0x07, "Color Attribute Table"},
};

// The angles run backwards: code n stands for 360 - 90n degrees, so 1 is 270 and 3 is 90, while 0
// stays 0.
constexpr Name positionings[] = {{0, "0"}, {1, "270"}, {2, "180"}, {3, "90"}};

// Code 0 has no row and is therefore printed as an unknown eject code.
constexpr Name ejects[] = {
    {1, " Eject to new sheet"},
    {2, " Conditional eject next partition"},
    {3, " Conditional eject next front partition"},
    {4, " Conditional eject next back partition"},
};

constexpr Name overlay_types[] = {
    {0, " Normal"}, {1, " Annotation"}, {2, " Redaction"}, {3, " Highlight"}};

constexpr Name frequencies[] = {{0, " Low"}, {1, " High"}};

}  // namespace

// Resource type (3), local id (4-7).
void extended_local_id(Context& ctx, Bytes t) {
    // The local id takes four bytes here, against one byte in resource_local_id, and 0x10 is the
    // one type with a name.
    ctx.list_line.append(
        "      Extended Resource Local Id: ", t[3] == 0x10 ? " Image Resource " : " Unknown ",
        "ResLID ", hex_text(t.slice(4, 4)));
}

// Resource type (3), local id (4).
void resource_local_id(Context& ctx, Bytes t) {
    ctx.list_line.append(
        "      Resource Local Identifier: ", name_of(t[3], resource_types, "Unknown"),
        " ResLID:  ", hex_text(t.slice(4, 1)));
    // This triplet also changes state: a coded font's local id selects the font in ctx.fonts. The
    // ids of other resource types are just printed, as they do not refer to a font.
    if (t[3] == coded_font) {
        select_font(ctx.fonts, t[4]);
    }
}

void resource_section(Context& ctx, Bytes t) {
    ctx.list_line.append("      Resource Section Number ", hex_text(t.slice(3, 1)));
}

void character_rotation(Context& ctx, Bytes t) {
    // Like rotdsp for text orientation, rotdsp1 gets the triplet and a position and reads the
    // rotation itself.
    ctx.list_line.append("      Character Rotation ", rotdsp1(t, 3));
}

void segment_positioning(Context& ctx, Bytes t) {
    // A code above 3 is shown as a hex byte, so that the listing still tells what was there.
    ctx.list_line.append(" PSEG Positioning: ", name_of(t[3], positionings, hex_byte(t[3])));
}

void direct_byte_offset(Context& ctx, Bytes t) {
    // The offset is a four-byte number in bytes 3 to 6, set to the right in 14 columns.
    ctx.list_line.append("     Direct Byte Offset: ", blanks(5), right(t.stdez(3, 4), 14));
}

void substitution(Context& ctx, Bytes t) {
    // Only the top bit of byte 4 decides: 0x80 gives substitute, 0x7F gives same.
    ctx.list_line.append(t[4] & 0x80 ? "substitute" : "same");
}

void media_eject(Context& ctx, Bytes t) {
    // The code is in byte 4; byte 3 is not printed.
    ctx.list_line.append("Media Eject Control:", name_of(t[4], ejects, " Unknown eject code"));
}

void overlay_condition(Context& ctx, Bytes t) {
    // The type is looked up by name, but the level in byte 4 is printed as a plain number.
    ctx.list_line.append("Page Overlay Conditional Processing:",
                         name_of(t[3], overlay_types, " Unknown Overlay Type"), " Overlay level ",
                         right(t[4], 14));
}

void resource_usage(Context& ctx, Bytes t) {
    ctx.list_line.append("Resource Usage Attribute:",
                         name_of(t[3], frequencies, " Unknown Usage Attribute"));
}

}  // namespace kelvoran::triplets
