// The fields that measure a page and place an object area on it.
#include "core/text/attributes.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/walk.hpp"
#include "formatters/formatters.hpp"
#include "formatters/measures.hpp"

namespace kelvoran {
namespace {
constexpr Name coordinate_systems[] = {{0, "Current"}, {1, "Page or Overlay"}};
}

// Page Descriptor: unit bases (1-2), X and Y units per unit base (3-6), X and Y size (7-12).
void pgd(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const std::int32_t x_units = data.signed_value(3, 2);
    const std::int32_t y_units = data.signed_value(5, 2);
    const std::int32_t x_size = data.signed_value(7, 3);
    const std::int32_t y_size = data.signed_value(10, 3);
    const auto width = physical_size(x_size, x_units);
    const auto height = physical_size(y_size, y_units);
    if (!width || !height) {
        report_zero_units(ctx);
        return;
    }
    ctx.list_line.append(" X Units ", right(x_units, 5), " Y Units ", right(y_units, 5), " X Size ",
                         right(x_size, 5), " Y Size ", right(y_size, 5),
                         " Page Size:", size_text(*width), " ", size_text(*height));
}

// Object Area Descriptor: triplets. Units or sizes that they do not give are the last ones met.
void obd(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    flush_line(ctx, indent(ctx));
    triplet(ctx, ctx.field.own_data());

    const ObjectArea& area = ctx.object_area;
    const auto width = physical_size(area.oa_xsize, area.oa_xunits);
    const auto height = physical_size(area.oa_ysize, area.oa_yunits);
    if (width && height) {
        ctx.list_line.append("      Object Area X: ", size_text(*width),
                             " Y: ", size_text(*height));
    } else {  // an error without the frame of a message
        ctx.list_line.assign(unable_text(ctx));
        ctx.listing.put_line(indent(ctx) + 1, ctx.list_line, blanks(2), hex_text(data));
        ++ctx.errors;
    }
}

// Object Area Position: offset (3-8) and rotation (9-12) of the area, offset (14-19) and rotation
// (20-23) of its content, reference coordinate system (24).
void obp(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const auto offset = [data](Count pos) { return edit(data.signed_value(pos, 3), "-----9"); };
    ctx.list_line.append(
        " X,Y OA Offset: ", offset(3), " ", offset(6), " X,Y OA rotation: ", rotdsp(data, 9),
        " X,Y OC Offset: ", offset(14), " ", offset(17), " X,Y OC rotation: ", rotdsp(data, 20),
        " Ref. coordinate system: ", name_of(data[24], coordinate_systems, "Invalid"));
}

// Presentation Fidelity Control: flags (1), reserved (2-4), triplets.
void pfc(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(data[1] & 0x80 ? " Apply" : " Reset & apply ");
    triplet(ctx, ctx.field.own_data().from(5));
}

}  // namespace kelvoran
