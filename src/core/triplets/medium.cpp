// Triplets about the sheet and its finishing.
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran::triplets {
namespace {

// Codes 2 and 3 have no row; medium_orientation prints such a code as a hex byte in place of a
// name.
constexpr Name orientations[] = {
    {0, "Portrait"}, {1, "Landscape"}, {4, "Portrait 90"}, {5, "Landscape 90"}};

constexpr Name operations[] = {
    {1, "Corner staple"},  {2, "Saddle stitch"},   {3, "Edge stitch"}, {4, "Fold"},
    {5, "Separation cut"}, {6, "Perforation cut"}, {7, "Z-fold"},
};

constexpr Name corners[] = {
    {0, "Bottom-right corner/bottom edge"}, {1, "Top-right corner/right edge"},
    {2, "Top-left corner/top edge"},        {3, "Bottom-left corner/left edge"},
    {0xFF, "Device default corner/edge"},
};

// The highest count that is printed as a number: 122 is shown as it is, 123 as out of range.
constexpr int max_operation_count = 122;
constexpr Name special_counts[] = {{0, "Not specified"}};
// The key is 65535, so the match depends on the offset being read without a sign. Read as signed,
// the same two bytes would be -1 and miss this row.
constexpr Name special_offsets[] = {{0xFFFF, "device default"}};

}  // namespace

void medium_orientation(Context& ctx, Bytes t) {
    ctx.list_line.append(" Medium Orientation ", name_of(t[3], orientations, hex_byte(t[3])));
}

void imm_insertion(Context& ctx, Bytes /*t*/) {
    ctx.list_line.append(" IMM Insertion: ");
}

// Operation (3), corner or edge (6), count (7), axis offset (8-9), positions (2 bytes each).
void finishing_operation(Context& ctx, Bytes t) {
    const std::uint8_t count = t[7];
    const std::int32_t offset = t.stdez(8, 2);
    ctx.list_line.append(" Finishing Operation: ", name_of(t[3], operations, "Unknown Operation"),
                         " Reference corner/edge: ", name_of(t[6], corners, "Unknown corner/edge"),
                         " Operation count: ",
                         count > max_operation_count
                             ? "value out of range"
                             : name_of(count, special_counts, edit(count, "ZZ9")),
                         " Axis offset: ", name_of(offset, special_offsets, edit(offset, "ZZ,ZZ9")),
                         " Operation positions: ");
    // Ends the line with the heading here, so that the positions stand on a line of their own.
    // That second line is left in ctx.list_line for the walk to flush.
    flush_line(ctx, 1);

    ctx.list_line.append(blanks(8));
    // The triplet's length sets the end, not the operation count, so a count that is out of range
    // has no effect on the loop. A length of 13 gives the positions at 10 and 12.
    for (Count pos = 10; pos <= t[1]; pos += 2) {
        ctx.list_line.append(edit(t.signed_value(pos, 2), "ZZ,ZZ9"));
    }
}

}  // namespace kelvoran::triplets
