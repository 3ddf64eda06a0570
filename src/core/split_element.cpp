#include "core/split_element.hpp"

#include "core/input.hpp"
#include "core/text/numbers.hpp"

namespace kelvoran {

void abandon_split_element(Context& ctx) {
    if (ctx.split_element.size() == 0) {
        return;
    }
    ctx.listing.put_line(indent(ctx) + 5, " incomplete image order ",
                         hex_text(Bytes(ctx.split_element)));
    ctx.split_element.clear();
    if (!past_record_range(ctx)) {  // or else the rest may well be in the file
        ++ctx.errors;
    }
}

}  // namespace kelvoran
