// Triplets that carry names and code pages.
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran::triplets {
namespace {

// These four types have names because the code below also acts on them, besides printing them.
constexpr std::uint8_t external_name = 0x84;
constexpr std::uint8_t code_page_name = 0x85;
constexpr std::uint8_t character_set_name = 0x86;
constexpr std::uint8_t coded_font_name = 0x8E;

// A type without a row is printed as Unknown Name Type, and its name is still shown.
constexpr Name name_types[] = {
    {0x01, "Replace First GID Name: "},
    {0x07, "Font Family Name: "},
    {0x08, "Font Typeface Name: "},
    {0x0A, "Resource Object Name: "},
    {0x0B, "Attribute Name: "},
    {0x0C, "Process Element Name: "},
    {0x0D, "Begin Page Group Reference: "},
    {0x83, "Begin Document Reference: "},
    {external_name, "External Name"},
    {code_page_name, "Font Code Page Reference"},
    {character_set_name, "Font Character Set Reference"},
    {0x87, "Begin Page Reference"},
    {0x8D, "Begin Medium Map Reference"},
    {coded_font_name, "Coded Font Name Reference"},
    {0x98, "Begin Document Index Reference"},
    {0xB0, "Begin Overlay Reference"},
    {0xB2, "Begin Presentation Text Object Reference"},
    {0xCA, "Index Element Name"},
    {0xCE, "Other Object Data Reference"},
    {0xDE, "Other Object External Resource Reference"},
};

// Character set (3-4), code page (5-6).
void append_global_ids(Context& ctx, std::string_view heading, Bytes t) {
    // Both character set triplets have this layout and differ in the heading alone.
    ctx.list_line.append(blanks(5), heading, " GCSGID ", hex_text(t.slice(3, 2)), " CPGID ",
                         hex_text(t.slice(5, 2)));
}

// A name or value (5 to the end) gets a second line, in hex.
Bytes value_of(Bytes t) {
    // The upper bound matters: t starts at this triplet but runs on through the rest of the list.
    // With a length of 12 the value is bytes 5 to 12, eight bytes.
    return t.between(5, t[1]);
}

void start_hex_line(Context& ctx, Bytes t) {
    // This replaces the line instead of adding to it, because the callers have already printed the
    // old content in front of the name or value. The walk flushes the hex line afterwards.
    ctx.list_line.assign(blanks(11), "(Hex) ", hex_text(value_of(t)));
}

// Prints what ctx.list_line holds in front of the name but does not empty the line. A caller must
// follow with start_hex_line, or the old text would be printed a second time.
void put_name(Context& ctx, std::string_view type, const Text<80>& name) {
    ctx.listing.put_line(triplet_column(ctx), ctx.list_line, " Fully Qualified Name: ", type, " ",
                         name);
}

// A font named by its global ids: character set (5-6), code page (7-8), font (9-10), width (11-12).
void show_font_grid(Context& ctx, Bytes t) {
    put_name(ctx, "Coded Font Name (GRID)",
             Text<80>("GCSGID: ", hex_text(t.slice(5, 2)), " GPGID: ", hex_text(t.slice(7, 2)),
                      " FGID: ", hex_text(t.slice(9, 2)), " width: ", hex_text(t.slice(11, 2))));
    ctx.fonts.font_cp.assign(sf_num_field(t, 5, 2));
    ctx.fonts.font_cs.assign(sf_num_field(t, 9, 2));
    // This path does not go through note_font_name, so the coded font name has to be emptied here
    // as well.
    ctx.fonts.font_cf.clear();
}

// A font is mapped either as a coded font or as a code page with a character set.
void note_font_name(Fonts& fonts, std::uint8_t type, std::string_view name) {
    // Code page and character set come in separate triplets, so each one fills its own half and
    // leaves the other as it was. Either of them empties font_cf, while a coded font name leaves
    // both halves untouched.
    if (type == coded_font_name) {
        fonts.font_cf.assign(name);
    } else if (type == code_page_name || type == character_set_name) {
        (type == code_page_name ? fonts.font_cp : fonts.font_cs).assign(name);
        fonts.font_cf.clear();
    }
}

}  // namespace

void take_code_page(Context& ctx, Bytes t) {
    // Sets the code page by which later names and attribute values are translated. It is separate
    // from the printing so that set_cpgid can call it ahead of the walk.
    ctx.cur_cpgid = static_cast<Cpgid>(t.stdez(5, 2));
}

void coded_character_set(Context& ctx, Bytes t) {
    append_global_ids(ctx, "Coded Graphic Character Set Global Id:", t);
    take_code_page(ctx, t);
}

void font_coded_character_set(Context& ctx, Bytes t) {
    // Unlike coded_character_set, this leaves ctx.cur_cpgid alone: the ids describe a font and do
    // not change how the names that follow are translated.
    append_global_ids(ctx, "Font Coded Graphic Character Set Global Id:", t);
}

// Type (3), format (4), name.
void fully_qualified_name(Context& ctx, Bytes t) {
    // In an MCF field this type carries global ids in binary, so it is split into numbers instead
    // of being translated as text. In other fields the same type is handled as an ordinary name.
    if (t[3] == external_name && ctx.field.sf_row->abbreviation == "MCF") {
        show_font_grid(ctx, t);
    } else {
        // The translated name is kept in a variable because it is used twice, once for the listing
        // and once for the current fonts.
        const Text<80> name(cp_translate(value_of(t), ctx.cur_cpgid));
        put_name(ctx, name_of(t[3], name_types, "Unknown Name Type"), name);
        note_font_name(ctx.fonts, t[3], name);
    }
    start_hex_line(ctx, t);
}

// Reserved (3-4), value.
void attribute_value(Context& ctx, Bytes t) {
    // This goes to column 1, whereas put_name uses the column of the triplets.
    ctx.listing.put_line(1, ctx.list_line,
                         "Attribute Value: ", cp_translate(value_of(t), ctx.cur_cpgid));
    start_hex_line(ctx, t);
}

}  // namespace kelvoran::triplets
