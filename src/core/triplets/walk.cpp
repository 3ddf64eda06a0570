/*
 * Steps through a list of triplets by their length bytes and hands each known id to its decoder.
 * The decoder adds to ctx.list_line, and the walk then flushes that line and starts the next one
 * with an indent. A decoder receives the list from its own triplet to the end, so it has to keep
 * within its own length. Unknown ids are shown and stepped over, while a length that is too small
 * ends the walk. set_cpgid makes the same walk without printing the triplets, and must run first
 * if a name ahead of the list depends on the code page.
 */
#include "core/triplets/walk.hpp"

#include "core/messages.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran {
namespace {

using namespace triplets;

constexpr std::uint8_t code_page_id = 0x01;
// The length byte, the id and at least one byte of content.
constexpr Count least_length = 3;
// In one list. They show in the listing, but only the one too many is reported as an error.
constexpr int max_bad_triplets = 10;

struct TripletRow {
    Codes codes;
    Decoder* decoder;
};

// A new triplet needs just a row here and a decoder, since the walk finds its decoders through
// this table alone.
constexpr TripletRow triplet_rows[] = {
    {{code_page_id}, coded_character_set},
    {{0x02}, fully_qualified_name},
    {{0x04}, mapping_option},
    {{0x10}, object_classification},
    {{0x18}, interchange_set},
    {{0x1D}, text_orientation},
    {{0x1E}, font_class},
    {{0x1F}, font_descriptor},
    {{0x20}, font_coded_character_set},
    {{0x21}, object_type},
    {{0x22}, extended_local_id},
    {{0x24}, resource_local_id},
    {{0x25}, resource_section},
    {{0x26}, character_rotation},
    {{0x27}, segment_positioning},
    {{0x2D}, direct_byte_offset},
    {{0x31}, substitution},
    {{0x36}, attribute_value},
    {{0x43}, descriptor_position},
    {{0x45}, media_eject},
    {{0x46}, overlay_condition},
    {{0x47}, resource_usage},
    {{0x4B}, object_area_units},
    {{0x4C}, object_area_size},
    {{0x4D}, area_definition},
    {{0x4E}, color_specification},
    {{0x50}, encoding_scheme},
    {{0x56}, medium_map_page},
    {{0x57}, object_byte_extent},
    {{0x58}, object_field_offset},
    {{0x59}, object_field_extent},
    {{0x5A}, object_offset},
    {{0x5D}, horizontal_scale},
    {{0x5E}, object_count},
    {{0x62}, date_and_time},
    {{0x63}, resource_management},
    {{0x64}, object_origin},
    {{0x65}, comment},
    {{0x68}, medium_orientation},
    {{0x69}, bar_code_symbol},
    {{0x6C}, included_object},
    {{0x6D}, base_font_character_set},
    {{0x70}, space_mixing},
    {{0x71}, mixing_rules},
    {{0x72}, universal_date},
    {{0x73}, color_fidelity},
    {{0x75}, imm_insertion},
    {{0x76}, bar_code_fidelity},
    {{0x78}, font_fidelity},
    {{0x80}, attribute_qualifier},
    {{0x81}, page_position},
    {{0x82}, parameter_value},
    {{0x83}, presentation_control},
    {{0x84}, font_resolution},
    {{0x85}, finishing_operation},
};
// Built at compile time from the rows. Looking up an id without a row gives a null pointer, which
// the walk takes as an unknown triplet.
constexpr auto triplet_index = index_by_code(triplet_rows);

// A last byte on its own, a length of 0 and an id of 0 all end a list quietly.
bool at_triplet(Bytes rest) {
    // For a list of one byte this relies on a read past the end giving 0, which then counts as an
    // id of 0.
    return rest[1] >= least_length && rest[2] != 0;
}

// Whether the list ended at a length too small for a triplet, which the line then says.
bool note_invalid_length(Context& ctx, Bytes rest) {
    // Only lengths 1 and 2 with more bytes behind them count as invalid. A length of 2 in the very
    // last byte is passed over.
    const bool invalid = rest.size() > 1 && rest[1] > 0 && rest[1] < least_length;
    if (invalid) {
        ctx.list_line.append("     Error: Invalid triplet length");
    }
    return invalid;
}

// As much of the list as fits a line: once in hex, and once as it stands.
void show_unknown(Context& ctx, Bytes rest) {
    const Bytes shown = rest.first(rest.size() - 1);
    const Count room = ctx.options.line_width - triplet_column(ctx);
    ListLine& line = ctx.list_line;
    line.append("      Error: Unknown triplet");
    // A byte takes two hex digits, so half of the room left after the heading is the number of
    // bytes to show. With a room of 100 and 40 characters in the line, that is 30 bytes.
    line.append(blanks(3), hex_text(shown.first((room - line.size()) / 2)), "...");
    flush_line(ctx, triplet_column(ctx));
    line.append(blanks(3), shown.first(room), "...");
}

// The blanks stand under the label that opens the field's first line, so that further triplets
// line up with the first. A squeezed name of 10 characters gives 11 blanks; a row with neither
// kind of label gives none.
std::string_view continuation_prefix(const SfTableRow& row) {
    if (row.sf_label == Label::name) {
        return blanks(squeeze_blanks(row.name).size() + 1);
    }
    return blanks(row.sf_label == Label::abbr ? 5 : 0);
}

void count_bad_triplet(int& count) {
    // The count goes up before the test, so ten bad triplets pass and the eleventh throws.
    if (++count > max_bad_triplets) {
        throw TripletFailure();
    }
}

}  // namespace

void triplet(Context& ctx, Bytes list) {
    Bytes rest = list;
    int bad_triplets = 0;
    try {
        // at_triplet lets through no length below 3, so each step moves forward and the loop
        // cannot stand still on a length of 0.
        for (; at_triplet(rest); rest = rest.after(rest[1])) {
            if (const TripletRow* row = triplet_index[rest[2]]) {
                row->decoder(ctx, rest);
            } else {
                // The length is enough to step over an id that is not known, so the walk goes on
                // after showing it.
                show_unknown(ctx, rest);
                count_bad_triplet(bad_triplets);
            }
            // The flush must come before the indent, which already belongs to the next triplet's
            // line. After the last triplet the indent stays in the line for the caller.
            flush_line(ctx, triplet_column(ctx));
            ctx.list_line.append(continuation_prefix(*ctx.field.sf_row));
        }
        // An invalid length counts towards the limit too: after ten unknown triplets it is the
        // eleventh bad one and raises the error. Otherwise its text just stays in the line.
        if (note_invalid_length(ctx, rest)) {
            count_bad_triplet(bad_triplets);
        }
    } catch (const TripletFailure&) {
        ctx.list_line.append("UNABLE TO CONTINUE TRIPLET PROCESSING: ");
        // The step to the next triplet has not run when the failure is thrown, so rest still
        // begins at the bad one, and the message shows its first eight bytes.
        emsg(ctx, Severity::error, MsgText(ctx.list_line, blanks(2), hex_text(rest.first(8))));
    }
}

void set_cpgid(Context& ctx, Bytes list) {
    Bytes rest = list;
    for (; at_triplet(rest); rest = rest.after(rest[1])) {
        // The first code page triplet settles it, and later ones are not looked at. If there is
        // none, ctx.cur_cpgid keeps its value.
        if (rest[2] == code_page_id) {
            take_code_page(ctx, rest);
            return;
        }
    }
    note_invalid_length(ctx, rest);
}

}  // namespace kelvoran
