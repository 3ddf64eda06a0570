// Presentation text: the descriptor, and the walk over the data. The data is runs of text and
// chains of controls, each chain opened by an escape.
#include "core/text/numbers.hpp"
#include "formatters/formatters.hpp"
#include "formatters/text_controls.hpp"

namespace kelvoran {
namespace {

constexpr std::int32_t ptd_format_1_id = 0xD3A69B;
constexpr std::string_view escape = "\x2B\xD3";

// What every line but the field's first begins with.
constexpr char line_start[] = "  ";

// Controls share a line while they fit. One that does not starts the next line, in pieces if it is
// longer than a line.
void put_compact(Context& ctx, Count& compact_col) {
    const Count width = ctx.options.line_width;
    if (ctx.list_line.size() + compact_col < width) {
        ctx.listing.put_text(" ", ctx.list_line);
        compact_col += ctx.list_line.size() + 1;
        return;
    }
    const Bytes text(trim_blanks(ctx.list_line));
    const Count piece_size = std::max<Count>(width - (indent(ctx) + 1), 1);
    for (const auto [number, piece] : text.groups(1, piece_size, text.size())) {
        ctx.listing.put_line(indent(ctx) + (number == 1 ? 1 : 4), piece.first(piece_size));
    }
    compact_col = text.size() + 1;
}

// Each of these two shows what `rest` begins with, and returns what follows it.
Bytes show_chain(Context& ctx, Bytes rest, Count& compact_col) {
    ctx.list_line.append("(escape) ");
    count_control(ctx.statistics, PtxRow::esc, std::ssize(escape));
    rest = rest.after(std::ssize(escape));

    ControlStep step{};
    do {
        step = ptx_lookup(ctx, rest);
        rest = rest.after(step.length);
        if (ctx.options.opt_compact) {
            put_compact(ctx, compact_col);
        } else {
            ctx.listing.put_line(indent(ctx) + 1, trim_blanks(ctx.list_line));
        }
        ctx.list_line.assign(line_start);
    } while (step.chained && !rest.empty());
    return rest;
}

Bytes show_text_run(Context& ctx, Bytes rest) {
    const std::string_view text = rest;
    const Bytes run(text.substr(0, text.find(escape)));
    ctx.statistics.text_bytes += run.size();
    ctx.list_line.append("text:>", run, "<", run.size() < rest.size() ? " (escape)" : "");
    flush_line(ctx, indent(ctx) + 1);
    ctx.list_line.append(line_start);
    return rest.after(run.size());
}

}  // namespace

// Presentation Text Descriptor: unit bases (1-2), X and Y units per unit base (3-6), X and Y size,
// of 2 bytes each in format 1 and 3 in format 2.
void ptd(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const Count size_len = ctx.field.sf_row->id == ptd_format_1_id ? 2 : 3;
    ctx.list_line.append(data.stdez(1, 2) == 0 ? " X,Y Unit Base 10 in" : " unknown Unit Base",
                         " X,Y Units/Base: ", edit(data.signed_value(3, 2), "Z9999"), " ",
                         edit(data.signed_value(5, 2), "Z9999"),
                         " X,Y Text Block Size: ", edit(data.signed_value(7, size_len), "ZZ,ZZ9"),
                         " ", edit(data.signed_value(7 + size_len, size_len), "ZZ,ZZ9"));
}

// Presentation Text Data. A field without data shows an empty run.
void ptx(Context& ctx) {
    ctx.list_line.append("PTX: ");
    if (ctx.options.opt_compact) {
        ctx.listing.put_line(indent(ctx) + 1, trim_blanks(ctx.list_line));
        ctx.list_line.assign(line_start);
    }
    Count compact_col = ctx.options.line_width;  // the first control starts a line
    Bytes rest = ctx.field.own_data();
    do {
        rest =
            rest.first(2) == escape ? show_chain(ctx, rest, compact_col) : show_text_run(ctx, rest);
    } while (!rest.empty());
}

}  // namespace kelvoran
