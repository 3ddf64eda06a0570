// The map and copy fields that are tables of fixed groups. Their names are shown untranslated.
#include "core/text/numbers.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

std::string_view overlay_type_text(std::uint8_t flags) {
    return flags & 0x80 ? " RASTER OVERLAY; " : " CODED OVERLAY; ";
}

}  // namespace

// Medium Copy Count: groups of first copy (1-2), last copy (3-4) and modification id (6).
void mcc(Context& ctx) {
    ctx.list_line.append(" START-COPY STOP-COPY MMC_ID");
    flush_line(ctx, indent(ctx));
    for (const auto [number, group] : ctx.field.sf_data.whole_groups(1, 6)) {
        ctx.listing.put_line(indent(ctx) + 6, sf_num_field(group, 1, 2), blanks(3),
                             sf_num_field(group, 3, 2), blanks(5), sf_num_field(group, 6, 1));
    }
}

// Map Medium Overlay: from byte 5, groups of id (1), flags (2) and name (5-12). Without a group
// not even the heading shows.
void mmo(Context& ctx) {
    for (const auto [number, group] : ctx.field.sf_data.whole_groups(5, 12)) {
        ctx.listing.put_line(indent(ctx), ctx.list_line, " OVERLAY_ID: ", sf_num_field(group, 1, 1),
                             "NAME: ", group.slice(5, 8), overlay_type_text(group[2]));
        ctx.list_line.assign(blanks(5));
    }
    ctx.list_line.clear();
}

// Map Page Segment: from byte 5, groups with a name (5-12). Ten bytes are enough for a last one.
void mps(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append("  #   NAME");
    flush_line(ctx, indent(ctx));
    for (const auto [number, group] : data.groups(5, 12, data.size() - 9)) {
        ctx.listing.put_line(indent(ctx) + 5, right(number - 1, 3), blanks(3), group.slice(5, 8));
    }
}

// Map Suppression: groups of name (1-8) and id (10).
void msu(Context& ctx) {
    const Count name_column = indent(ctx) + ctx.list_line.size() + 1;
    ctx.list_line.append(" NAME    SUPPRESSION_ID");
    flush_line(ctx, indent(ctx));
    for (const auto [number, group] : ctx.field.sf_data.whole_groups(1, 10)) {
        ctx.listing.put_line(name_column, group.first(8), blanks(3), right(group[10], 3));
    }
}

}  // namespace kelvoran
