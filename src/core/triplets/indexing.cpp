// Triplets by which index, tag and link elements locate and qualify what they point to.
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran::triplets {
namespace {

// Named because two places must agree on it: the table for object_offset and the direct comparison
// in object_count.
constexpr std::uint8_t page_object = 0xAF;
constexpr std::string_view unknown_object = " unknown object type ";
constexpr Name offset_objects[] = {{page_object, " Page "}, {0xAD, " Document "}};

constexpr Name syntaxes[] = {
    {0, "Undefined"},        {1, "Unsigned binary"},  {2, "Signed binary"}, {3, "Bit String"},
    {4, "Defined Constant"}, {5, "Character String"}, {6, "Name"},
};

// Gives the number triplets one common layout. The label brings its own punctuation, since just a
// blank is put between it and the number.
void append_number(Context& ctx, std::string_view label, std::int32_t number) {
    ctx.list_line.append(blanks(5), label, " ", edit(number, "---,---,-99"));
}

}  // namespace

void medium_map_page(Context& ctx, Bytes t) {
    append_number(ctx, "Medium Map Page Number:", t.stdez(3, 4));
}

void object_byte_extent(Context& ctx, Bytes t) {
    append_number(ctx, "Object Byte Extent:", t.stdez(3, 4));
}

void object_field_offset(Context& ctx, Bytes t) {
    append_number(ctx, "Object Structured Field Offset:", t.stdez(3, 4));
}

void object_field_extent(Context& ctx, Bytes t) {
    append_number(ctx, "Object Structured Field Extent:", t.stdez(3, 4));
}

// Object type (3), objects that come before (5-8).
void object_offset(Context& ctx, Bytes t) {
    // The line grows in three steps, and append_number adds to the same ctx.list_line, so the
    // order of the calls is the order of the text. Byte 4 is skipped.
    ctx.list_line.append(" Object Offset: ", name_of(t[3], offset_objects, unknown_object));
    append_number(ctx, "Object type, Offset ", t.stdez(5, 4));
    ctx.list_line.append(" objects ");
}

// Object type (3), count (5-8).
void object_count(Context& ctx, Bytes t) {
    // Here the page is the one object type with a name; 0xAD, which object_offset prints as
    // Document, gets the unknown text.
    ctx.list_line.append(t[3] == page_object ? " Page object " : unknown_object,
                         "     Object Count: ", edit(t.stdez(5, 4), "Z,ZZZ,ZZZ,Z99"));
}

void attribute_qualifier(Context& ctx, Bytes t) {
    // Both values are four bytes and are shown in hex, not as numbers: sequence in bytes 3 to 6,
    // level in 7 to 10.
    ctx.list_line.append("     Attribute Qualifier:  Sequence: ", hex_text(t.slice(3, 4)),
                         " Level: ", hex_text(t.slice(7, 4)));
}

void page_position(Context& ctx, Bytes t) {
    ctx.list_line.append("     Page Position Information:  GroupID: ", edit(t[3], "9"));
}

// Syntax (4), value.
void parameter_value(Context& ctx, Bytes t) {
    // The syntax only labels the value, which is printed in hex whatever the code says. The value
    // ends at the triplet's own length: a length of 8 gives bytes 5 to 8.
    ctx.list_line.append(name_of(t[4], syntaxes, "Unknown"),
                         " Parm Value: ", hex_text(t.between(5, t[1])));
}

}  // namespace kelvoran::triplets
