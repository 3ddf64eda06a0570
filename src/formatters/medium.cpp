// The fields of a form definition that describe the sheet and what is done with it.
#include "core/text/attributes.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/walk.hpp"
#include "formatters/formatters.hpp"
#include "formatters/measures.hpp"

namespace kelvoran {
namespace {

constexpr std::int32_t orientation_triplet = 0x0368;  // its length and id
constexpr Name orientations[] = {
    {0, " Portrait "}, {1, " Landscape "}, {4, " Portrait90 "}, {5, " Landscape90 "}};

// Nothing when it takes units to work the size out, and they are 0.
std::optional<Text<32>> medium_size_text(std::string_view axis, std::int32_t size,
                                         std::int32_t units) {
    if (size == 0 || size == -1) {
        return Text<32>(axis, size == 0 ? " size unspecified" : " size presentation default");
    }
    if (const auto physical = physical_size(size, units)) {
        return Text<32>(size_text(*physical));
    }
    return std::nullopt;
}

constexpr Name scopes[] = {{1, " Print file"}, {2, " All Documents"}, {3, " Selected Document"}};

// The keywords of a modification: with a number, without a value, and with a choice of values.
constexpr Name numeric_keywords[] = {
    {0x0E, " OPERATOR-HORIZ.-ADJUST"},
    {0x90, " MEDIA DEST. HIGH"},
    {0x91, " MEDIA DEST. LOW "},
    {0xA0, " MEDIA INFO"},
    {0xB0, " USER MOD"},
    {0xB4, " SETUP ID HIGH"},
    {0xB5, " SETUP ID LOW "},
    {0xD1, " OFFSET-STACKING"},
    {0xD4, " SCALING"},
    {0xE0, " MEDIA SOURCE FORMAT"},
    {0xE1, " MEDIA SOURCE"},
    {0xF1, " FORMS-FLASH"},
    {0xF2, " OVERLAY_ID"},
    {0xF3, " SUPPRESSION_ID"},
};
constexpr Name plain_keywords[] = {{0xA1, " PERF"}, {0xA2, " CUT"}};
constexpr Name choices[] = {
    {0xF401, " SIMPLEX "},     {0xF402, " NORMAL DUPLEX "}, {0xF403, " TUMBLE DUPLEX "},
    {0xF801, " Low Quality"},  {0xF8FE, " High Quality "},  {0xF8FF, " Default Quality "},
    {0xF900, " CFC inactive"}, {0xF901, " CFC active"},     {0xFC01, " 1-up"},
    {0xFC02, " 2-up"},         {0xFC03, " 3-up"},           {0xFC04, " 4-up"},
};
constexpr Name bad_choices[] = {
    {0xF4, " ERROR#MMC"}, {0xF8, " ERROR#MMC"}, {0xF9, " ERROR#MMC"}, {0xFC, " ERROR#n-up"}};

// Keyword (1), value (2).
void append_modification(ListLine& line, Bytes pair) {
    if (const auto choice = find_name(pair.stdez(1, 2), choices)) {
        line.append(*choice);
    } else if (const auto error = find_name(pair[1], bad_choices)) {
        line.append(*error, sf_num_field(pair, 2, 1));
    } else if (const auto numeric = find_name(pair[1], numeric_keywords)) {
        line.append(*numeric, sf_num_field(pair, 2, 1));
    } else if (const auto plain = find_name(pair[1], plain_keywords)) {
        line.append(*plain);
    } else {
        line.append(" UNKNOWN#MMC", hex_byte(pair[1]), "#");
    }
}

constexpr std::int32_t pgp_format_1_id = 0xD3ACAF;

constexpr Name sheet_sides[] = {
    {0x00, " Front/Default N-up front"}, {0x01, " Back/Default N-up back"},
    {0x10, " N-up, partition 1, front"}, {0x11, " N-up, partition 1, back"},
    {0x20, " N-up, partition 2, front"}, {0x21, " N-up, partition 2, back"},
    {0x30, " N-up, partition 3, front"}, {0x31, " N-up, partition 3, back"},
    {0x40, " N-up, partition 4, front"}, {0x41, " N-up, partition 4, back"},
};

constexpr Flag partition_flags[] = {
    {0x80, " Don't present data in partition", " Present data in partition"},
    {0x40, " Don't present overlays in partition", " Present overlays in partition"},
    {0x20, " Overlays offset to partition origin", " Overlays offset to page origin"},
    {0x10, " Don't view page", " View page"},
};

// X (1-3), Y (4-6).
void append_page_origin(ListLine& line, Bytes origin) {
    line.append("X,Y Page Origin Position: ", edit(origin.signed_value(1, 3), "ZZ,ZZ9"), " ",
                edit(origin.signed_value(4, 3), "ZZ,ZZ9"));
}

// Length (1, counting itself), origin (2-7), orientation (8-9), side and partition (10), and
// optionally flags (11) and the id of a page modification (12).
void show_page_position(Context& ctx, Bytes group) {
    const Count column = indent(ctx) + 16;
    ListLine& line = ctx.list_line;
    append_page_origin(line, group.from(2));
    line.append(" Page Orientation: ", rotdsp1(group, 8),
                name_of(group[10], sheet_sides, " Unknown side"));
    if (group[1] > 10) {
        flush_line(ctx, column);
        line.append(flags_text(group[11], partition_flags));
    }
    if (group[1] > 11) {
        line.append(" PMCid ", sf_num_field(group, 12, 1));
    }
    flush_line(ctx, column);
}

}  // namespace

// Medium Descriptor: unit base (1), X and Y units per unit base (3-6), X and Y size (7-12),
// triplets (from 14), of which only an orientation in first place is shown.
void mdd(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const std::int32_t x_units = data.signed_value(3, 2);
    const std::int32_t y_units = data.signed_value(5, 2);
    const Text<48> units(" Unit Base: ", unit_base_text(data[1]),
                         " X, Y L-Units: ", right(x_units, 5), " ", right(y_units, 5));
    if (ctx.field.data_len <= 7) {
        ctx.list_line.append(units);
        return;
    }
    const auto width = medium_size_text("X", data.signed_value(7, 3), x_units);
    const auto height = medium_size_text("Y", data.signed_value(10, 3), y_units);
    if (!width || !height) {
        report_zero_units(ctx);
        return;
    }
    const Bytes triplets = ctx.field.own_data().from(14);
    if (triplets.stdez(1, 2) == orientation_triplet) {
        ctx.list_line.append(name_of(triplets[3], orientations, " Orientation error"));
    }
    ctx.list_line.append(units, " X, Y size: ", *width, " ", *height);
}

// Medium Finishing Control: flags (1), reserved (2-3), scope (4), triplets.
void mfc(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(data[1] & 0x80 ? " Activate" : " Deactivate",
                         name_of(data[4], scopes, " Unknown Scope"));
    triplet(ctx, ctx.field.own_data().from(5));
}

// Medium Modification Control: id (1), reserved (2), pairs of a keyword and a value.
void mmc(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(" ID:", sf_num_field(data, 1, 1));
    for (const auto [number, pair] : data.groups(3, 2, data.size())) {
        append_modification(ctx.list_line, pair);
        if (ctx.list_line.size() >= ctx.options.line_width - 16) {
            flush_line(ctx, indent(ctx));
            ctx.list_line.append(blanks(7));
        }
    }
}

// Page Position. Format 1: one origin. Format 2: from byte 2, a group for each page or partition.
void pgp(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    if (ctx.field.sf_row->id == pgp_format_1_id) {
        append_page_origin(ctx.list_line, data);
        return;
    }
    flush_line(ctx, indent(ctx) + 1);
    for (Bytes group = data.from(2); group.size() > 1; group = group.after(group[1])) {
        show_page_position(ctx, group);
    }
}

}  // namespace kelvoran
