// Texts for the attributes that fields, triplets, text controls and drawing orders have in common:
// offsets, orientations, colours and the looks of a font.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/text/bytes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/text.hpp"

namespace kelvoran {

// The unsigned 3-byte offset at `pos`, or `inherited` for X'FFFFFF'.
Text<16> offset_text(Bytes data, Count pos, std::string_view inherited);

// The 2-byte orientation at `pos` as three digits of degrees.
Number rotdsp1(Bytes data, Count pos);
// The X and Y orientations at `pos`: "000/090 ".
Text<8> rotdsp(Bytes data, Count pos);

// The name of the 2-byte colour value at `pos`.
Text<19> color_name(Bytes data, Count pos);

// A colour as its triplet and its drawing order both hold it: colour space (4), component sizes
// (9-12), value (13 to `last`).
Text<640> process_color_text(Bytes color, Count last, std::string_view unknown_space);

Text<15> weight_class_text(std::uint8_t weight_class);
Text<15> width_class_text(std::uint8_t width_class);
// The column holds 12 characters, so as a rule only the first flag shows.
Text<12> font_flags_text(std::uint8_t design_flags);

}  // namespace kelvoran
