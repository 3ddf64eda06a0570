// The two fields of a bar code object.
#include "core/bar_code.hpp"

#include "formatters/formatters.hpp"
#include "formatters/measures.hpp"

namespace kelvoran {
namespace {

Number measure(Bytes data, Count pos) {
    return edit(data.stdez(pos, 2), "ZZ,ZZ9");
}

}  // namespace

// Bar Code Data Descriptor: unit base (1), X and Y units per unit base (3-6), width and length of
// the presentation space (7-10), the symbol (13-23).
void bdd(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(" ", unit_base_text(data[1]), ", X,Y Units  ", measure(data, 3), " ",
                         measure(data, 5), " Presentation Space X ", measure(data, 7), " Y ",
                         measure(data, 9));
    flush_line(ctx, indent(ctx) + 4);
    ctx.listing.put_line(symbol_column(ctx), bcstr(ctx, data.from(13)));
}

// Bar Code Data: flags (1), X and Y position (2-5), the data, which is shown untranslated.
void bda(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(hri_flags_text(data[1]), " Symbol Position X:", measure(data, 2),
                         " Y:", measure(data, 4));
    flush_line(ctx, indent(ctx) + 4);
    ctx.list_line.append("Data: ", data.from(6), " (Hex): ", hex_text(data.from(6)));
    flush_line(ctx, indent(ctx) + ctx.field.head_len + 12);
}

}  // namespace kelvoran
