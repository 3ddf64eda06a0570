/*
 * Takes the input unit by unit and prints what each one holds. A unit without the introducer is
 * line data; any other has its length checked and its header removed, and is then looked up in the
 * field table. The row found decides the heading, the checks and which routine fills
 * ctx.list_line, which is printed last. State that spans fields, such as nesting, level and byte
 * totals, lives in the Context, so the order of the steps within a unit matters.
 */
#include "core/field_loop.hpp"

#include <algorithm>
#include <array>

#include "core/begin_end.hpp"
#include "core/input.hpp"
#include "core/messages.hpp"
#include "core/nesting.hpp"
#include "core/split_element.hpp"
#include "core/text/numbers.hpp"

namespace kelvoran {
namespace {

constexpr std::int32_t begin_page_id = 0xD3A8AF;
constexpr std::uint8_t extension_flag = 0x80;

// By row of the field table; null where there is none.
using Formatters = std::array<Formatter*, sf_rows>;

// The search is by abbreviation, so rows that share one, such as the two MCF rows, get the same
// formatter. It is done once, and after that a field costs only an array access.
Formatters formatters_by_row(DispatchTable dispatch) {
    Formatters formatters{};
    for (const SfTableRow& row : sf_table()) {
        const auto found =
            std::ranges::find(dispatch, row.abbreviation, &DispatchRow::abbreviation);
        formatters[sf_index(row)] = found != dispatch.end() ? found->formatter : nullptr;
    }
    return formatters;
}

// Reads on to the next unit of the PAGEST/PAGEND range. What comes before the first page is always
// within it.
bool next_in_page_range(Context& ctx) {
    Input& input = ctx.input;
    // With PAGEST(3) the units before the first page are delivered, then everything from the first
    // Begin Page to just before the third is read and dropped. Dropped units are neither checked
    // nor counted in the statistics.
    do {
        next_field(ctx);
        const Bytes unit = ctx.field.sf_data;
        if (unit[1] == introducer && unit.stdez(4, 3) == begin_page_id) {
            ++input.page_count;
        }
    } while (!input.end_of_data && input.page_count > 0 &&
             input.page_count < ctx.options.opt_pagest);

    // The range ends only at the Begin Page after the last page wanted, so whatever stands between
    // the two pages is still shown. A limit of 0 means none.
    if (ctx.options.opt_pagend > 0 && input.page_count > ctx.options.opt_pagend) {
        input.end_of_data = true;
    }
    return !input.end_of_data;
}

void show_line_data(Context& ctx, Bytes unit) {
    if (line_data_allowed(ctx.nesting)) {
        ctx.listing.put_line(1, "*LINE DATA*", unit, " ");
    } else {
        emsg(ctx, Severity::error, MsgText("LINE DATA NOT ALLOWED HERE: ", unit));
    }
}

// Bytes in hex: all of them for a field with less data than `limit`, else that many.
void put_hex_excerpt(Context& ctx, Bytes bytes, Count limit) {
    // The choice goes by the promised length, not by the number of bytes delivered.
    if (ctx.field.data_len < limit) {
        ctx.listing.put_text(hex_text(bytes));
    } else {
        ctx.listing.put_text(hex_text(bytes.first(limit)), "...");
    }
}

void check_length(Context& ctx, Bytes unit) {
    // Only a shortage is an error; a longer unit is a padded record. The analysis goes on with the
    // bytes that are there.
    if (unit.size() < ctx.field.size()) {
        emsg(ctx, Severity::error,
             MsgText("INVALID LENGTH--(Record:", right(unit.size(), 6),
                     "  Structured Field Header:", right(ctx.field.size(), 6), ")"));
        ctx.listing.put_text(blanks(3));
        put_hex_excerpt(ctx, unit, 70);
    }
}

// Leaves the field's data in sf_data. An extension, a count and that many bytes, is shown and
// passed over.
void remove_header(Context& ctx, Bytes unit) {
    Field& field = ctx.field;
    const Bytes data = unit.from(field_header_size + 1);
    Count extension_size = 0;
    if (unit[7] & extension_flag) {
        const Count length = data[1];
        ctx.listing.put_items_after(1, "---EXTENSION---:");
        ctx.listing.put_text(hex_text(unit.slice(4, 3)), right(length, 4), data.slice(2, length));
        // One more for the count byte itself: a count of 3 makes 4, the data then starts at byte
        // 5, and of a data_len of 20 there remain 16.
        extension_size = 1 + length;
    }
    // When the length field is below 8, any bytes behind the header are not the field's data, so
    // it gets none.
    field.sf_data = field.data_len < 0 ? Bytes() : data.from(extension_size + 1);
    field.own_len = std::max<Count>(field.data_len - extension_size, 0);
}

// Counted as a warning without a message, so also under NOWARN.
void show_unknown_field(Context& ctx, Bytes id) {
    ctx.listing.put_items_after(2, "*Structured Field*is*NOT KNOWN*:", hex_text(id));
    ctx.listing.put_text(blanks(2));
    put_hex_excerpt(ctx, ctx.field.sf_data, 50);
    ++ctx.warnings;
}

// Runs before show_begin or show_end, so a field is checked against the groups open before it
// changes them.
void check_place(Context& ctx, const SfTableRow& row) {
    if (ctx.options.opt_modca && !row.sf_valid) {
        emsg(ctx, Severity::warning,
             MsgText(row.abbreviation, " is not a valid MO:DCA structured field"));
    }
    if (row.abbreviation != "NOP") {  // a comment may stand anywhere
        nest_check(ctx);
    }
}

void start_heading(Context& ctx, const SfTableRow& row) {
    ListLine& line = ctx.list_line;
    line.assign(edit(ctx.field.sf_seq, "ZZZ,ZZ9"), ":");
    // Taken before the label is added, because symbol_column aligns on the number and colon alone.
    ctx.field.head_len = line.size();
    if (row.sf_label == Label::abbr) {
        line.append(row.abbreviation);
    } else if (row.sf_label == Label::name) {
        line.append(squeeze_blanks(row.name));
    }
    line.append(":");
}

void show_decoded(Context& ctx, const SfTableRow& row, const Formatters& formatters) {
    if (Formatter* const formatter = formatters[sf_index(row)]) {
        formatter(ctx);
    } else {
        const auto row_number = static_cast<Count>(sf_index(row)) + 1;
        emsg(ctx, Severity::error,
             MsgText("UNKNOWN STRUCTURED FIELD", right(row_number, 9), row.abbreviation));
    }
}

// The room is measured in data bytes even for hex, which may therefore wrap.
void show_undecoded(Context& ctx, Display display) {
    const Bytes data = ctx.field.sf_data;
    const Count room = text_room(ctx);
    const bool with_length = display == Display::long_text || display == Display::long_hex;
    // At a line width of 132 and level 2 the room is 132 - 42 = 90. A long_text field of 100 bytes
    // is cut to 87 and three dots; a long_hex one to 45 bytes, which make 90 digits. Plain text
    // and constants are never cut here.
    const bool cut = (with_length || display == Display::hex) && room <= ctx.field.data_len;

    ListLine& line = ctx.list_line;
    if (cut && with_length) {
        line.append(" LENGTH:", num_field(ctx.field.data_len, 2));
    }
    if (display == Display::text || display == Display::long_text) {
        line.append(cut ? data.first(room - 3) : data);
    } else {
        line.append(display == Display::constant ? "(CONSTANT):" : "",
                    hex_text(cut ? data.first(room / 2) : data));
    }
    line.append(cut ? "..." : "");
}

void print_rest(Context& ctx, const SfTableRow& row) {
    const auto rest = squeeze_blanks(ctx.list_line);
    // The line is blank when a formatter has printed it itself, as flush_line does; it then gets
    // no new line of its own.
    if (row.sf_skip == 0 || is_blank(rest)) {
        ctx.listing.put_text(rest);
    } else {
        ctx.listing.put_line_after(row.sf_skip, indent(ctx), rest);
    }
}

void show_known_field(Context& ctx, const SfTableRow& row, const Formatters& formatters) {
    ++ctx.statistics.sf_count[sf_index(row)];
    check_place(ctx, row);
    start_heading(ctx, row);

    // Under W2 the Begin and End rows have other classes, so no group is opened or closed and the
    // level stays as it is.
    const Display display = ctx.options.opt_w2 ? row.sf_class_w2 : row.sf_class;
    if (display == Display::begin) {
        show_begin(ctx);
    } else if (display == Display::end) {
        show_end(ctx);
    } else if (display == Display::decoded) {
        show_decoded(ctx, row, formatters);
    } else {
        show_undecoded(ctx, display);
    }
    print_rest(ctx, row);

    if (display == Display::begin) {  // its own lines stand outside the group
        ++ctx.level;
    }
}

void analyse_unit(Context& ctx, const Formatters& formatters) {
    Field& field = ctx.field;
    const Bytes unit = field.sf_data;
    if (unit[1] != introducer) {
        show_line_data(ctx, unit);
        return;
    }
    // The length field leaves out the introducer, hence the 1. A length of 16 gives 8 bytes of
    // data and a size of 17.
    field.data_len = unit.stdez(2, 2) + 1 - field_header_size;
    check_length(ctx, unit);
    // Added before the field is shown, so the total already includes it when show_begin and
    // show_end run.
    ctx.nesting.field_bytes += field.size();
    remove_header(ctx, unit);

    // The id is read from unit, which still has the header that remove_header took off sf_data.
    field.sf_row = sf_lookup(unit.stdez(4, 3));
    if (field.sf_row != nullptr) {
        show_known_field(ctx, *field.sf_row, formatters);
    } else {
        show_unknown_field(ctx, unit.slice(4, 3));
    }
}

}  // namespace

// Called once, so that the compiler would otherwise make it small instead of fast.
[[gnu::hot]] void field_loop(Context& ctx, DispatchTable dispatch) {
    const Formatters formatters = formatters_by_row(dispatch);
    nest_start(ctx.nesting);
    while (next_in_page_range(ctx)) {
        analyse_unit(ctx, formatters);
    }
    // The input or the page range may end inside an image, before the EIM that would otherwise do
    // this.
    abandon_split_element(ctx);
}

}  // namespace kelvoran
