// The font map: which font stands behind each local id that text and graphics select by.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/text/text.hpp"

namespace kelvoran {

using FontName = Text<8>;

// Each name is filled with blanks to its 8 characters.
struct FontEntry {
    FontName coded_font{"Unknown "};
    FontName code_page{"Unknown "};
    FontName character_set{"Unknown "};
};

using FontMap = std::array<FontEntry, 128>;

struct Fonts {
    FontMap font_map;
    std::uint8_t cur_lcid = 0;  // set through select_font, so always within the map

    // The names last met in a map field or a name triplet.
    FontName font_cf;
    FontName font_cp;
    FontName font_cs;
};

// A local id beyond the map selects entry 0.
void select_font(Fonts& fonts, std::uint16_t lcid);

const FontEntry& current_font(const Fonts& fonts);

// Enters the names last met under the local id in force.
void map_current_font(Fonts& fonts);

// In parentheses, the coded font or, without one, the code page and the character set.
Text<19> font_names_text(const FontEntry& font);

}  // namespace kelvoran
