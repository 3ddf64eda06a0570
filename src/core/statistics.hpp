// What a run counts for the report of option LOG, and the report.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/field_table.hpp"
#include "core/listing.hpp"
#include "core/text/bytes.hpp"

namespace kelvoran {

// The text controls, and the escape that opens a chain of them, in the order of the report.
// clang-format off
enum class PtxRow : std::uint8_t {
    amb, ami, bln, bsu, dbr, dir, esc, esu, nop, ovs, rmb, rmi,
    rps, sbi, scfl, sia, sim, sec, stc, sto, svi, tbm, trn, usc,
};
// clang-format on
constexpr std::size_t ptx_rows = static_cast<std::size_t>(PtxRow::usc) + 1;

struct PtxTally {
    Count bytes = 0;
    Count count = 0;
};

// The bytes of one kind of IM image data.
struct ImageTally {
    Count page = 0;  // on the current page
    Count avg = 0;   // each page counts as much as all those before it
    Count max = 0;   // of one image or cell
};

struct ImageStatistics {
    ImageTally im1_noncell;
    ImageTally im1_cell;
    ImageTally im1_repeat;  // repeated cells, expanded to their fill rectangles
    Count im1_total = 0;
    Count im1_total_exp = 0;

    // The last image descriptor. Its image counts as not celled until a cell comes; then it is
    // taken back out, the saved figures are restored and its size is forgotten.
    Count iid_xsize = 0;
    Count iid_ysize = 0;
    Count iid_xcell = 0;
    Count iid_ycell = 0;
    Count im1_avg_save = 0;
    Count im1_max_save = 0;

    bool last_image_uncelled() const { return iid_xsize > 0 || iid_ysize > 0; }
};

struct Statistics {
    std::array<Count, sf_rows> sf_count{};
    std::array<PtxTally, ptx_rows> ptx_stats{};
    Count text_bytes = 0;
    ImageStatistics images;
};

void count_control(Statistics& statistics, PtxRow row, Count bytes);

// At the end of a page, takes its image bytes into the averages.
void fold_page(ImageStatistics& images);

// The statistics report.
void logrept(Listing& listing, const Statistics& statistics);

}  // namespace kelvoran
