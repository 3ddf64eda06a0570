// Map Coded Font, which fills the font map.
// Format 1: group length (1), reserved (2-4), then groups of local id (1), coded font (5-12),
//           code page (13-20), character set (21-28) and optionally rotation (29-30).
// Format 2: groups of a length (1-2, counting itself) and triplets.
#include "core/messages.hpp"
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/triplets/walk.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

constexpr std::int32_t format_2_id = 0xD3AB8A;
constexpr Count least_mcf2_group = 7;

// X'FFFF' stands for no name.
FontName name_at(const Context& ctx, Bytes group, Count pos) {
    return group.stdez(pos, 2) == 0xFFFF
               ? FontName(" ")
               : FontName(cp_translate(group.slice(pos, 8), ctx.cur_cpgid));
}

void mcf1(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append("FONT_ID CODED_FONT CODE_PAGE CHAR_SET ROTATION");
    flush_line(ctx, indent(ctx) - ctx.field.head_len);

    Fonts& fonts = ctx.fonts;
    const Count group_length = data[1];
    for (const auto [number, group] : data.groups(5, group_length, ctx.field.data_len)) {
        select_font(fonts, group[1]);
        fonts.font_cf = name_at(ctx, group, 5);
        fonts.font_cp = name_at(ctx, group, 13);
        fonts.font_cs = name_at(ctx, group, 21);
        map_current_font(fonts);
        ctx.listing.put_line(indent(ctx) + 5, sf_num_field(group, 1, 1), blanks(3), fonts.font_cf,
                             blanks(3), fonts.font_cp, blanks(3), fonts.font_cs, blanks(4));
        if (group_length > 28) {
            ctx.listing.put_text(rotdsp1(group, 29));
        }
    }
}

// The triplets set the local id and the names; what a group leaves out stays as it was.
void mcf2(Context& ctx) {
    const Bytes data = ctx.field.own_data();
    ctx.list_line.append(" Type 2");
    flush_line(ctx, indent(ctx));

    Count pos = 1;
    do {
        ctx.listing.put_line(indent(ctx) + 10, "----------------Repeating Group----------------");
        const Count length = data.stdez(pos, 2);
        if (length < least_mcf2_group || pos + length > ctx.field.data_len + 1) {
            emsg(ctx, Severity::warning,
                 MsgText("'Invalid MCF2 Repeating Group Length' ", right(length, 14), " "));
            return;
        }
        triplet(ctx, data.slice(pos + 2, length - 2));
        map_current_font(ctx.fonts);
        pos += length;
    } while (pos <= data.size());
    ctx.list_line.clear();
}

}  // namespace

void mcf(Context& ctx) {
    if (ctx.field.sf_row->id == format_2_id) {
        mcf2(ctx);
    } else {
        mcf1(ctx);
    }
}

}  // namespace kelvoran
