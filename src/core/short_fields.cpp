#include "core/short_fields.hpp"

#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/triplets/walk.hpp"

namespace kelvoran {
namespace {

Text<32> ioc_dot_text(Bytes data) {
    return Text<32>(data[19] & 0x04 ? " X: DOUBLE DOT; " : " X: SINGLE DOT; ",
                    data[21] & 0x04 ? " Y: DOUBLE DOT; " : " Y: SINGLE DOT; ");
}

// What the two include fields begin with: name (1-8), X offset (9-11), Y offset (12-14).
void append_name_and_offsets(Context& ctx, Bytes triplets) {
    const Bytes data = ctx.field.sf_data;
    if (ctx.field.data_len > 16) {
        set_cpgid(ctx, triplets);
    }
    ctx.list_line.append(cp_translate(data.first(8), ctx.cur_cpgid), " ",
                         offset_text(data, 9, "Current X"), ", ",
                         offset_text(data, 12, "Current Y"));
}

}  // namespace

// Fixed Data Size: byte count (1-2).
void fds(Context& ctx) {
    ctx.list_line.append("    FDX-BYTES:", sf_num_field(ctx.field.sf_data, 1, 2));
}

// Image Output Control: X and Y origin (1-6), orientation (7-10), X and Y dot mapping (19, 21).
void ioc(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(" IMAGE BLOCK ORIGIN:", sf_num_field(data, 1, 3), ",",
                         sf_num_field(data, 4, 3), " ", ioc_dot_text(data),
                         " ORIENT=", rotdsp(data, 7));
}

// Include Page Overlay: name and offsets (1-14), rotation (15-16), triplets.
void ipo(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const Bytes triplets = ctx.field.own_data().from(17);
    append_name_and_offsets(ctx, triplets);
    if (ctx.field.data_len > 14) {
        ctx.list_line.append(" Rotation: ", rotdsp1(data, 15));
    }
    if (ctx.field.data_len > 16) {
        triplet(ctx, triplets);
    }
}

// Include Page Segment: name and offsets (1-14), triplets.
void ips(Context& ctx) {
    const Bytes triplets = ctx.field.own_data().from(15);
    append_name_and_offsets(ctx, triplets);
    if (ctx.field.data_len > 14) {
        triplet(ctx, triplets);
    }
}

// Line Descriptor Count: count (1-2). The descriptors that follow begin a new table.
void lnc(Context& ctx) {
    ctx.lnd_count = 0;
    ctx.list_line.append(" TOTAL-LND'S:", sf_num_field(ctx.field.sf_data, 1, 2));
}

// Map Page Overlay: groups of a length (1-2, counting itself) and triplets.
void mpo(Context& ctx) {
    const Bytes data = ctx.field.own_data();
    flush_line(ctx, indent(ctx));
    for (Count pos = 1; pos < ctx.field.data_len;) {
        const Count length = data.stdez(pos, 2);
        if (length < 2) {
            break;
        }
        triplet(ctx, data.slice(pos + 2, length - 2));
        pos += length;
    }
}

// No Operation: a comment.
void nop(Context& ctx) {
    ctx.list_line.append(cp_translate(trim_blanks(ctx.field.sf_data), ctx.cur_cpgid));
}

// Page Modification Control: id (1), reserved (2), triplets.
void pmc(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(" PMC ID:", sf_signed_field(data, 1, 1));
    flush_line(ctx, indent(ctx));
    triplet(ctx, ctx.field.own_data().from(3));
}

void show_element(Context& ctx) {
    triplet(ctx, ctx.field.own_data());
}

// Groups of a length (1-2, counting itself) and triplets. Behind a length that cannot be right, the
// rest of the field is taken as one list.
void show_object_map(Context& ctx) {
    for (Bytes rest = ctx.field.own_data(); !rest.empty();) {
        const Count length = rest.stdez(1, 2);
        const Bytes group = length < 2 ? rest : rest.first(length);
        triplet(ctx, group.from(3));
        rest = rest.after(group.size());
    }
}

}  // namespace kelvoran
