// Color Attribute Table: flags (1), local id (3), then parameters of a length (1, counting itself),
// type (2), flags (3), format (4), starting index (5-7), three component sizes (8-10) and, in an
// element list, the bytes per element (11).
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

constexpr std::uint8_t element_list = 1;
constexpr std::uint8_t bit_generator = 2;

constexpr Name formats[] = {{1, " RGB"}, {2, " Grayscale"}};

void append_load(ListLine& line, Bytes parameter, Count index_width) {
    line.append(name_of(parameter[4], formats, " Reserved format code"),
                " Starting index for load ", right(parameter.stdez(5, 3), index_width), " Size-1 ",
                edit(parameter[8], "ZZ9"), " Size-2 ", edit(parameter[9], "ZZ9"), " Size-3 ",
                edit(parameter[10], "ZZ9"));
}

void append_parameter(ListLine& line, Bytes parameter) {
    if (parameter[2] == element_list) {
        line.append(" Element List:");
        append_load(line, parameter, 3);
        line.append(" Bytes/element ", edit(parameter[11], "ZZ9"));
    } else if (parameter[2] == bit_generator) {
        line.append(" Bit Generator:", parameter[3] & 0x80 ? " Subtractive " : " Additive ");
        append_load(line, parameter, 14);
    } else {
        line.append(" unknown self-defining parameter");
    }
}

}  // namespace

// A table has at least one parameter, so the first gets its line even when it is not there.
void cat(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    ctx.list_line.append(data[1] & 0x40 ? " Reset LCT" : " Do not reset LCT",
                         " Local ID: ", hex_text(data.slice(3, 1)));
    flush_line(ctx, indent(ctx) + 1);

    Count pos = 4;
    Count length = 0;
    do {
        append_parameter(ctx.list_line, data.from(pos));
        flush_line(ctx, indent(ctx) + 4);
        length = data[pos];
        pos += length;
    } while (length > 0 && pos < ctx.field.data_len && pos <= data.size());
}

}  // namespace kelvoran
