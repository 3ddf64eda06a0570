// The fields that bring an object or a page in by name. The names are shown untranslated.
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/walk.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

constexpr Name object_types[] = {
    {0x5F, " Page Segment "}, {0x92, " Other Object Data "}, {0xBB, " GOCA "}, {0xEB, " BCOCA "},
    {0xFB, " IOCA "},
};

constexpr Name coordinate_systems[] = {{0, " Text (I/B) LND coordinates"},
                                       {1, " Page/Overlay coordinates"}};

}  // namespace

// Include Object: name (1-8), type (10), offset (11-16), orientation (17-20), content origin
// (21-26), reference coordinate system (27), triplets.
void iob(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const auto offset = [data](Count pos) { return edit(data.signed_value(pos, 3), "ZZ,ZZ9"); };
    ctx.list_line.append(data.first(8), name_of(data[10], object_types, " Unknown Object Type "),
                         " X,Y Offset: ", offset(11), " ", offset(14),
                         " X,Y orientation: ", rotdsp(data, 17),
                         "X,Y Content Origin: ", offset_text(data, 21, "Use Object X"), " ",
                         offset_text(data, 24, "Use Object Y"), " ",
                         name_of(data[27], coordinate_systems, " Unknown coordinate system"));
    ctx.list_line.assign(squeeze_blanks(ctx.list_line));
    flush_line(ctx, indent(ctx));
    triplet(ctx, ctx.field.own_data().from(28));
}

// Include Page: name (1-8), reserved (9-16), flags (17), triplets.
void ipg(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(data.first(8), data[17] & 0x80 ? " External" : " Reserved");
    triplet(ctx, ctx.field.own_data().from(18));
}

}  // namespace kelvoran
