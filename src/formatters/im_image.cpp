// The older IM images, which are also counted for the statistics report. An image is either one
// raster or made of cells, and only a cell position tells which.
#include <algorithm>

#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

// One bit a pel.
Count raster_bytes(Count width, Count height) {
    return width * height / 8;
}

void count_raster(ImageTally& tally, Count& total, Count bytes) {
    tally.page += bytes;
    tally.max = std::max(tally.max, bytes);
    total += bytes;
}

Count or_default(Count size, Count fallback) {
    return size != 0 ? size : fallback;
}

void take_back_uncelled(ImageStatistics& images) {
    const Count iid_bytes = raster_bytes(images.iid_xsize, images.iid_ysize);
    images.im1_total -= iid_bytes;
    images.im1_noncell.page -= iid_bytes;
    images.im1_noncell.avg = images.im1_avg_save;
    images.im1_noncell.max = images.im1_max_save;
    images.iid_xsize = 0;
    images.iid_ysize = 0;
}

}  // namespace

// Image Input Descriptor: X and Y pels per unit base (15-18), image size (19-22), default cell
// size (29-32), colour (35-36).
void iid(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const auto value = [data](Count pos) { return edit(data.stdez(pos, 2), "ZZZZ9"); };
    ctx.list_line.append(" X,Y PELs/UB: ", value(15), " ", value(17), " Size(PELs): ", value(19),
                         " ", value(21), " Default Cell Size: ", value(29), " ", value(31),
                         "  Color:", color_name(data, 35));

    ImageStatistics& images = ctx.statistics.images;
    images.iid_xsize = data.stdez(19, 2);
    images.iid_ysize = data.stdez(21, 2);
    images.iid_xcell = data.stdez(29, 2);
    images.iid_ycell = data.stdez(31, 2);
    images.im1_avg_save = images.im1_noncell.avg;
    images.im1_max_save = images.im1_noncell.max;
    count_raster(images.im1_noncell, images.im1_total,
                 raster_bytes(images.iid_xsize, images.iid_ysize));
}

// Image Cell Position: X and Y position (1-4), cell size (5-8), and the size of the rectangle that
// the cell is repeated over (9-12).
void icp(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const auto value = [data](Count pos) { return edit(data.signed_value(pos, 2), "ZZZZZ9"); };
    ctx.list_line.append(" X,Y Cell Position: ", value(1), value(3), " X,Y Cell Size: ", value(5),
                         value(7), " X,Y Fill Rectangle: ", value(9), value(11));

    ImageStatistics& images = ctx.statistics.images;
    const Count width = data.signed_value(5, 2);
    const Count height = data.signed_value(7, 2);
    const Count fill_width = data.signed_value(9, 2);
    const Count fill_height = data.signed_value(11, 2);
    if (fill_width > 0 || fill_height > 0) {
        count_raster(images.im1_repeat, images.im1_total_exp,
                     raster_bytes(or_default(fill_width, width), or_default(fill_height, height)));
    } else {
        count_raster(images.im1_cell, images.im1_total,
                     raster_bytes(or_default(width, images.iid_xcell),
                                  or_default(height, images.iid_ycell)));
    }
    if (images.last_image_uncelled()) {
        take_back_uncelled(images);
    }
}

}  // namespace kelvoran
