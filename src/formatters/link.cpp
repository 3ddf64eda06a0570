// Link Logical Element: link type (1), reserved (2), then groups of a length (1-2, counting
// itself), a role (3) and triplets.
#include "core/text/tables.hpp"
#include "core/triplets/walk.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

constexpr Name link_types[] = {{1, " Navigation"}, {2, " Annotation"}, {3, " Append"}};
constexpr Name roles[] = {{1, "Attribute"}, {2, "Source"}, {3, "Target"}};

// The groups stand this many levels deeper than the field.
constexpr Count group_depth = 2;

}  // namespace

void lle(Context& ctx) {
    const Bytes data = ctx.field.own_data();
    ctx.list_line.append(name_of(data[1], link_types, " Unknown link type"));
    flush_line(ctx, indent(ctx) + 1);

    ctx.level += group_depth;
    Count pos = 3;
    do {
        const Count length = data.stdez(pos, 2);
        if (length < 3) {
            break;
        }
        ctx.list_line.append(name_of(data[pos + 2], roles, "Unknown link specification"));
        triplet(ctx, data.slice(pos + 3, length - 3));
        pos += length;
    } while (pos < ctx.field.data_len);
    ctx.level -= group_depth;
}

}  // namespace kelvoran
