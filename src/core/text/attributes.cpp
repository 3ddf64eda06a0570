/*
 * Turns coded attribute values from fields into the words and numbers of the listing, mostly by
 * looking them up in the tables below. Positions count from 1. The results are texts of fixed
 * capacity, so a longer name in a table may need a larger size in the function that returns it.
 */
#include "core/text/attributes.hpp"

#include "core/text/tables.hpp"

namespace kelvoran {
namespace {

// Looked up by both bytes, since the high byte matters: 0x0001 and 0xFF01 are both "Blue", but
// 0x0008 is "Black" and 0xFF08 "Medium".
constexpr Name colors[] = {
    {0x0000, "Default"},  {0xFF00, "Default"},  {0xFF07, "Default"},  {0xFFFF, "Default"},
    {0x0001, "Blue"},     {0xFF01, "Blue"},     {0x0002, "Red"},      {0xFF02, "Red"},
    {0x0003, "Magenta"},  {0xFF03, "Magenta"},  {0x0004, "Green"},    {0xFF04, "Green"},
    {0x0005, "Cyan"},     {0xFF05, "Cyan"},     {0x0006, "Yellow"},   {0xFF06, "Yellow"},
    {0x0007, "Reserved"}, {0x0008, "Black"},    {0x0009, "Reserved"}, {0x000A, "Reserved"},
    {0x000B, "Reserved"}, {0x000C, "Reserved"}, {0x000D, "Reserved"}, {0x000F, "Reserved"},
    {0x0010, "Brown"},    {0xFF08, "Medium"},
};

constexpr Name color_spaces[] = {
    {0x01, " RGB "},   {0x02, " YCrCb"}, {0x04, " CMYK"}, {0x06, " Highlight"},
    {0x08, " CIELAB"}, {0x12, " YCbCr"}, {0x40, " OCA "},
};

constexpr Name weight_classes[] = {
    {0, "not specified"}, {1, "Ultra-light"}, {2, "Extra-light"}, {3, "Light"},
    {4, "Semi-light"},    {5, "Medium"},      {6, "Semi-bold"},   {7, "Bold"},
    {8, "Extra-bold"},    {9, "Ultra-bold"},
};

constexpr Name width_classes[] = {
    {0, "not specified"},  {1, "Ultra-condensed"}, {2, "Extra-condensed"}, {3, "Condensed"},
    {4, "Semi-condensed"}, {5, "Medium"},          {6, "Semi-expanded"},   {7, "Expanded"},
    {8, "Extra-expanded"}, {9, "Ultra-expanded"},
};

constexpr Flag font_design_flags[] = {
    {0x80, " Italic      "}, {0x40, " Underscored "}, {0x20, " reserved    "},
    {0x10, " Outline     "}, {0x08, " Overstruck  "}, {0x04, " Proportional", " Uniform"},
    {0x02, " Kerned      "}, {0x01, " reserved    "},
};

}  // namespace

Text<16> offset_text(Bytes data, Count pos, std::string_view inherited) {
    // Three bytes of X'FF' mean that the offset is inherited, so the caller's words stand in place
    // of a number.
    return data.stdez(pos, 3) == 0xFFFFFF ? Text<16>(inherited)
                                          : Text<16>(sf_num_field(data, pos, 3));
}

// The high 9 bits are degrees; the minutes below them are not shown.
Number rotdsp1(Bytes data, Count pos) {
    // X'2D00' is 11520, and 11520 / 128 gives "090". Nine bits reach 511 at most, so three digits
    // are enough.
    return edit(data.stdez(pos, 2) >> 7, "999");
}

Text<8> rotdsp(Bytes data, Count pos) {
    // X'00002D00' gives "000/090 ", which fills the eight characters exactly.
    return Text<8>(rotdsp1(data, pos), "/", rotdsp1(data, pos + 2), " ");
}

Text<19> color_name(Bytes data, Count pos) {
    if (const auto name = find_name(data.stdez(pos, 2), colors)) {
        return Text<19>(*name);
    }
    // The 15 characters of the label and four hex digits just fit into 19; X'0011' gives "Invalid
    // value: 0011".
    return Text<19>("Invalid value: ", hex_text(data.slice(pos, 2)));
}

Text<640> process_color_text(Bytes color, Count last, std::string_view unknown_space) {
    Text<640> text(name_of(color[4], color_spaces, unknown_space), " ");
    // The sizes of the four components are in bytes 9 to 12. All four are shown, whatever the
    // colour space, and the value follows from byte 13 on.
    for (Count component = 1; component <= 4; ++component) {
        text.append(" ColSize", edit(component, "9"), ": ", edit(color[8 + component], "Z9"));
    }
    text.append(" Color Value:  ", hex_text(color.between(13, last)));
    return text;
}

Text<15> weight_class_text(std::uint8_t weight_class) {
    return padded<15>(name_of(weight_class, weight_classes, "reserved"));
}

Text<15> width_class_text(std::uint8_t width_class) {
    // The longest names, such as "Extra-condensed", have 15 characters, and shorter ones are
    // filled up to keep the column.
    return padded<15>(name_of(width_class, width_classes, "reserved"));
}

Text<12> font_flags_text(std::uint8_t design_flags) {
    return padded<12>(flags_text(design_flags, font_design_flags));
}

}  // namespace kelvoran
