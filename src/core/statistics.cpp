/*
 * Gathers the counts of a run and prints them as the statistics report. count_control adds up text
 * controls as they come, and fold_page closes a page by taking its image bytes into running
 * averages. logrept then prints fields, text controls and, if there were bytes of them, images. It
 * does not fold, so the last page has to be folded before it is called.
 */
#include "core/statistics.hpp"

#include <string_view>

#include "core/text/numbers.hpp"
#include "core/text/text.hpp"

namespace kelvoran {
namespace {

// Indexed by PtxRow, so both have to stay in the same order. The TRN text ends in a colon because
// report_text puts the total of text bytes behind it.
constexpr std::array<std::string_view, ptx_rows> ptx_names = {
    "AMB  ABSOLUTE MOVE BASELINE",
    "AMI  ABSOLUTE MOVE INLINE",
    "BLN  BEGIN LINE (LT. SBI+SIM)",
    "BSU  BEGIN SUPPRESSION(id)",
    "DBR  DRAW BASELINE RULE(length,width)",
    "DIR  DRAW INLINE RULE(length,width)",
    "ESC  ESCAPE (CONTROL SEQUENCE INTRODUCER)",
    "ESU  END SUPPRESSION(NR)",
    "NOP  COMMENT",
    "OVS  OVERSTRIKE (PT2 only)",
    "RMB  RELATIVE MOVE BASELINE",
    "RMI  RELATIVE MOVE INLINE",
    "RPS  REPEAT STRING(length,string)",
    "SBI  SET BASELINE INCREMENT(see \"BLN\")",
    "SCFL SET CODED FONT LOCAL(NR)",
    "SIA  SET INTERCHARACTER ADJUSTMENT",
    "SIM  SET INLINE MARGIN(see BLN)",
    "SEC  SET EXTENDED TEXT COLOR",
    "STC  SET TEXT COLOR",
    "STO  SET TEXT ORIENTATION",
    "SVI  SET VARIABLE SPACE CHARACTER INCREMENT",
    "TBM  TEMPORARY MOVE BASELINE (PT2 ONLY)",
    "TRN  TRANSPARENT DATA. Text bytes: ",
    "USC  UNDERSCORE (PT2 ONLY)",
};

Number total_text(Count total) {
    return edit(total, "ZZZ,ZZZ,ZZ9");
}

Text<6> id_text(std::int32_t id) {
    // One byte at a time keeps leading zeros: 0x012345 gives "012345".
    const auto byte = [id](int shift) { return hex_byte(static_cast<std::uint8_t>(id >> shift)); };
    return Text<6>(byte(16), byte(8), byte(0));
}

void report_fields(Listing& listing, const Statistics& statistics) {
    listing.put_items("List of counted Structured Fields (arranged alphabetically):");
    // Nothing is sorted here: the list is alphabetical only as far as sf_table() is.
    for (const SfTableRow& row : sf_table()) {
        if (const Count count = statistics.sf_count[sf_index(row)]; count > 0) {
            listing.put_line(10, right(count, 5), "  ", row.abbreviation, "  ", id_text(row.id),
                             " ", padded<45>(row.name));
        }
    }
}

void report_text(Listing& listing, const Statistics& statistics) {
    listing.put_items_after(3, "List of PTX TEXT CONTROLS:");
    listing.put_line_after(2, 10, "Bytes");
    listing.put_text_at(24, "Count");
    listing.put_text_at(34, "Control");

    Count control_bytes = 0;
    for (std::size_t row = 0; row < ptx_rows; ++row) {
        const PtxTally& tally = statistics.ptx_stats[row];
        if (tally.count == 0) {
            continue;
        }
        // Sums up all controls that occurred, TRN included, for the average below.
        control_bytes += tally.bytes;
        listing.put_line(6, total_text(tally.bytes));
        listing.put_text_at(20, total_text(tally.count));
        listing.put_text_at(34, ptx_names[row]);
        if (static_cast<PtxRow>(row) == PtxRow::trn) {
            listing.put_text(total_text(statistics.text_bytes));
        }
    }
    // Guards the division. With 500 control bytes and 2000 text bytes the average is 0.2500.
    if (statistics.text_bytes > 0) {
        listing.put_line_after(2, 6, "Average Complexity (control bytes/text) ",
                               edit(Fraction{control_bytes, statistics.text_bytes}, "ZZ9V.9999"));
    }
}

void report_images(Listing& listing, const ImageStatistics& images) {
    const auto row = [&listing](std::string_view label, Count bytes, std::string_view note = "") {
        listing.put_line(1, "  ", label);
        listing.put_text_at(40, total_text(bytes), note);
    };
    constexpr std::string_view expanded = " (expanded)";

    listing.put_line(1, "IM1 Image Statistics");
    listing.put_text_at(40, "Image Bytes");
    row("Average non-celled per page:", images.im1_noncell.avg);
    row("Average celled per page:", images.im1_cell.avg);
    row("Average repeat celled per page:", images.im1_repeat.avg, expanded);
    row("Largest non-repeat per page:", images.im1_noncell.max);
    row("Largest celled per page:", images.im1_cell.max, expanded);
    row("Largest repeat celled per page:", images.im1_repeat.max, expanded);
    row("Total IM1 bytes:", images.im1_total);
    row("Total expanded IM1 bytes:", images.im1_total_exp);
}

void fold(ImageTally& tally, bool page_counts) {
    if (page_counts) {
        // An average of 0 is taken as "no page yet", so the first page sets it as it is. Pages of
        // 100, 200 and 400 bytes give 100, then 150, then 275; the division drops any remainder.
        tally.avg = tally.avg == 0 ? tally.page : (tally.avg + tally.page) / 2;
    }
    // Cleared even when the page does not count, or its bytes would run into the next page.
    tally.page = 0;
}

}  // namespace

void count_control(Statistics& statistics, PtxRow row, Count bytes) {
    PtxTally& tally = statistics.ptx_stats[static_cast<std::size_t>(row)];
    tally.bytes += bytes;
    ++tally.count;
}

void fold_page(ImageStatistics& images) {
    fold(images.im1_repeat, images.im1_repeat.page > 0);
    fold(images.im1_cell, images.im1_cell.page > 0);
    // Here the last image decides and not the bytes: once a cell has come for it, its size is 0
    // and the page stays out of this average. If the size is still there, the page counts even
    // with 0 bytes.
    fold(images.im1_noncell, images.last_image_uncelled());
}

void logrept(Listing& listing, const Statistics& statistics) {
    listing.new_page();
    report_fields(listing, statistics);
    report_text(listing, statistics);
    // Either total is enough to call for the image part, while the headings of the other two parts
    // are printed even when nothing was counted.
    if (statistics.images.im1_total > 0 || statistics.images.im1_total_exp > 0) {
        report_images(listing, statistics.images);
    }
}

}  // namespace kelvoran
