// Triplets that say where and when an object was made. Their texts are shown untranslated.
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran::triplets {
namespace {

constexpr std::uint8_t checksum_format = 1;
constexpr std::uint8_t change_level_format = 2;

constexpr Flag resource_flags[] = {{0x80, " Private", " Public"}, {0x40, " Save", " Nosave"}};

constexpr Name host_systems[] = {{1, "KRT"}, {2, "QN"}, {3, "PC"}, {4, "PXL"}};

}  // namespace

// Stamp type (3, not shown), date (4-9), time (10-17).
void date_and_time(Context& ctx, Bytes t) {
    ctx.list_line.append("      Object Date & Timestamp:  Date- ", t.slice(4, 6), " Time- ",
                         t.slice(10, 8));
}

// Format (3), then checksum (4-5) and flags (6), or change level (4-7), date (8-13), time (14-21).
void resource_management(Context& ctx, Bytes t) {
    ListLine& line = ctx.list_line;
    line.append("      Resource Management: ");
    if (t[3] == checksum_format) {
        line.append("CRC- ", hex_text(t.slice(4, 2)), flags_text(t[6], resource_flags));
    } else if (t[3] == change_level_format) {
        line.append("Font EC- ", hex_text(t.slice(4, 4)), " Date- ", right(t.stdez(8, 6), 14),
                    " Time- ", right(t.stdez(14, 8), 14));
    } else {
        line.append(" Unknown Resource Triplet ");
    }
}

void object_origin(Context& ctx, Bytes t) {
    ctx.list_line.append(
        "      Object Origin Identifier: ", name_of(t[3], host_systems, "reserved"), " Host- ",
        t.slice(4, 8), " Media- ", t.slice(12, 6), " Data Set- ", t.slice(18, 44));
}

void comment(Context& ctx, Bytes t) {
    ctx.list_line.append("     Comment: ", t.between(3, t[1]));
}

void universal_date(Context& ctx, Bytes /*t*/) {
    ctx.list_line.append(" Universal Date/Time: ");
}

}  // namespace kelvoran::triplets
