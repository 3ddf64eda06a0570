/*
 * Reads and writes the font map through one current local id, so a selection governs each later
 * lookup or mapping.
 */
#include "core/fonts.hpp"

namespace kelvoran {

void select_font(Fonts& fonts, std::uint16_t lcid) {
    // Tested before the narrowing cast, since 300 cast first would become 44, a valid index.
    fonts.cur_lcid = lcid < fonts.font_map.size() ? static_cast<std::uint8_t>(lcid) : 0;
}

const FontEntry& current_font(const Fonts& fonts) {
    return fonts.font_map[fonts.cur_lcid];
}

void map_current_font(Fonts& fonts) {
    fonts.font_map[fonts.cur_lcid] = {padded<8>(fonts.font_cf), padded<8>(fonts.font_cp),
                                      padded<8>(fonts.font_cs)};
}

Text<19> font_names_text(const FontEntry& font) {
    if (is_blank(font.coded_font)) {
        // 1 + 8 + 1 + 8 + 1 fills the 19.
        return Text<19>("(", font.code_page, " ", font.character_set, ")");
    }
    return Text<19>("(", font.coded_font, ")");
}

}  // namespace kelvoran
