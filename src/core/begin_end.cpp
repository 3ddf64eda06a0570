// Begin: name (1-8), triplets; a document and a resource have two reserved bytes before theirs.
// End:   name (1-8), which X'FFFF' stands in for.
#include "core/begin_end.hpp"

#include <algorithm>
#include <initializer_list>

#include "core/nesting.hpp"
#include "core/split_element.hpp"
#include "core/text/numbers.hpp"
#include "core/triplets/walk.hpp"

namespace kelvoran {
namespace {

constexpr Count name_size = 8;

bool field_is(const Context& ctx, std::initializer_list<std::string_view> abbreviations) {
    return std::ranges::count(abbreviations, ctx.field.sf_row->abbreviation) > 0;
}

void append_name(Context& ctx, Cpgid cpgid) {
    ctx.list_line.append(cp_translate(ctx.field.sf_data.first(name_size), cpgid));
}

// For the fields whose own triplets say what code page their name is in. Without triplets they
// show no name.
void show_name_by_triplets(Context& ctx, Count triplets_pos) {
    if (ctx.field.data_len > name_size) {
        const Bytes triplets = ctx.field.own_data().from(triplets_pos);
        set_cpgid(ctx, triplets);
        append_name(ctx, ctx.cur_cpgid);
        triplet(ctx, triplets);
    }
}

}  // namespace

void show_begin(Context& ctx) {
    const Field& field = ctx.field;
    if (in_top_list(field.sf_row->abbreviation)) {
        ctx.listing.advance(3);
    }
    nest_begin(ctx);

    if (field_is(ctx, {"BR."})) {
        append_name(ctx, ctx.cur_cpgid);
        triplet(ctx, field.own_data().from(11));
        return;  // the group keeps the code page that was in force before the triplets
    }
    if (field_is(ctx, {"BPG", "BMO", "BPM"})) {  // each has local font ids of its own
        ctx.fonts.font_map.fill(FontEntry());
        show_name_by_triplets(ctx, 9);
    } else if (field_is(ctx, {"BDT", "BRG", "BDI"})) {  // each may declare an interchange set
        show_name_by_triplets(ctx, field_is(ctx, {"BDT"}) ? 11 : 9);
        nest_refresh(ctx.nesting);
    } else if (field.data_len > 0) {
        append_name(ctx, ctx.cur_cpgid);
        if (field.data_len > name_size) {
            triplet(ctx, field.own_data().from(9));
        }
    }
    ctx.nesting.allowed_stack.back().cpgid = ctx.cur_cpgid;
}

void show_end(Context& ctx) {
    const Field& field = ctx.field;
    if (field.data_len > 0 && field.sf_data.stdez(1, 2) != 0xFFFF) {
        append_name(ctx, ctx.nesting.allowed_stack.back().cpgid);
    }
    ctx.list_line.append(
        "     (Bytes: ", edit(group_bytes(ctx.nesting, field.sf_row->sf_group), "ZZZ,ZZZ,ZZ9"),
        ")");
    if (field_is(ctx, {"EPG"})) {
        fold_page(ctx.statistics.images);
    } else if (field_is(ctx, {"EIM"})) {
        abandon_split_element(ctx);
    }
    nest_end(ctx);
}

}  // namespace kelvoran
