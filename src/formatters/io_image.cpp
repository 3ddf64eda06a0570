// IO images: the descriptor, and the segment that the picture data fields carry. Both hold
// self-defining elements: a code (1), a length (2) and that many bytes.
#include "core/split_element.hpp"
#include "core/text/attributes.hpp"
#include "core/text/tables.hpp"
#include "formatters/formatters.hpp"
#include "formatters/measures.hpp"

namespace kelvoran {
namespace {

constexpr std::uint8_t bilevel_color_code = 0xF6;
constexpr std::uint8_t function_set_code = 0xF7;
constexpr Name function_sets[] = {{0x0A, " FS10"}, {0x0B, " FS11"}};

constexpr std::uint8_t ide_structure_code = 0x9B;
// An extended code, which has its length in bytes 3-4.
constexpr std::int32_t image_data_code = 0xFE92;
constexpr Count image_data_header = 4;
// What the known elements of a segment begin with.
constexpr std::string_view element_codes = "\x70\x71\x91\x93\x94\x95\x96\x97\x9B\xFE";

constexpr Name unit_bases[] = {{0, " 10 in"}, {1, " 10 cm"}, {2, " logical"}};
constexpr Name unit_words[] = {{0, "in"}, {1, "cm"}, {2, ""}};

constexpr Name compressions[] = {
    {0x01, " VRO MMR"}, {0x03, " no compression"}, {0x08, " ABIC"},
    {0x81, " G3 FAX"},  {0x82, " G4 MMR"},
};
constexpr Name recordings[] = {{0x01, " RIDIC"}, {0x03, " Bottom-to-Top"}};
constexpr Name bit_orders[] = {{0, " Normal bit order"}, {1, " Reversed bit order"}};
constexpr Name image_formats[] = {{1, " RGB"}, {2, " gray"}};

// By code and length.
constexpr Name delimiters[] = {
    {0x7000, " Segment Begin "},
    {0x9101, " Begin Image Content "},
    {0x9300, " End image content"},
    {0x7100, " End segment"},
};

// Unit base (3), horizontal and vertical resolution (4-7) and size (8-11). Without a resolution
// a size stays in image points.
void append_image_size(ListLine& line, Bytes element) {
    const std::int32_t h_resolution = element.signed_value(4, 2);
    const std::int32_t v_resolution = element.signed_value(6, 2);
    const std::int32_t h_size = element.stdez(8, 2);
    const std::int32_t v_size = element.stdez(10, 2);
    line.append(" Unit Base:", name_of(element[3], unit_bases, " unknown"),
                " H,V resolution:  ", edit(h_resolution, "ZZZZ9"), " ", edit(v_resolution, "ZZZZ9"),
                " H,V size:  ", edit(h_size, "ZZZZ9"), " ", edit(v_size, "ZZZZ9"));

    const std::string_view unit = h_resolution == 0 || v_resolution == 0
                                      ? " point-to-point"
                                      : name_of(element[3], unit_words, "?");
    const auto physical = [](std::int32_t size, std::int32_t resolution) {
        return edit(physical_size(size, resolution).value_or(Fraction{size, 1}), "ZZZ9V.999");
    };
    line.append(" ", physical(h_size, h_resolution), unit, "  ", physical(v_size, v_resolution),
                unit, " ");
}

// Compression (3), recording (4), optionally bit order (5).
void append_encoding(ListLine& line, Bytes element) {
    line.append(name_of(element[3], compressions, "unknown compression"),
                name_of(element[4], recordings, " unknown recording"));
    if (element[2] == 3) {
        line.append(name_of(element[5], bit_orders, " unknown bit order"));
    }
}

// Flags (3), format (4), reserved (5-7), the sizes of one to three components.
void append_ide_structure(ListLine& line, Bytes element) {
    line.append(element[3] & 0x80 ? " Subtractive" : " Additive",
                name_of(element[4], image_formats, "? image format"));
    const Count components = element[2] - 5;
    if (components < 1 || components > 3) {
        line.append(" Invalid IDE length");
        return;
    }
    for (Count component = 1; component <= components; ++component) {
        line.append(" SIZE", edit(component, "9"), " ",
                    right(element.signed_value(7 + component, 1), 14));
    }
}

// False for an element that is not known; most are known only with the right length.
bool append_parameter(ListLine& line, Bytes element) {
    const std::int32_t kind = element.stdez(1, 2);
    if (const auto delimiter = find_name(kind, delimiters)) {
        line.append(*delimiter);
    } else if (kind == 0x7004) {
        line.append(" Segment name: ", hex_text(element.slice(3, 4)));
    } else if (kind == 0x9409) {
        append_image_size(line, element);
    } else if (kind == 0x9502 || kind == 0x9503) {
        append_encoding(line, element);
    } else if (kind == 0x9601) {
        line.append(" Bits in IDE: ", edit(element[3], "ZZ9"));
    } else if (kind == 0x9701) {
        line.append(" Lookup table: ", hex_text(element.slice(3, 1)));
    } else if (element[1] == ide_structure_code) {
        append_ide_structure(line, element);
    } else {
        return false;
    }
    return true;
}

// Whether the bytes end before a known element does or, for image data, before its header.
bool is_incomplete(Bytes element) {
    if (element.size() == 1) {
        return element_codes.find(element) != std::string_view::npos;
    }
    if (element.stdez(1, 2) == image_data_code) {
        return element.size() < image_data_header;
    }
    ListLine trial;
    return element.size() < 2 + element[2] && append_parameter(trial, element);
}

// Each of these three shows what stands at the walk's position, and returns the next position. An
// element that began in an earlier field stands at a position below 1.
Count walk_element(Context& ctx, Bytes element, Count pos) {
    if (is_incomplete(element) && !ctx.field.cut_short()) {
        ctx.split_element.assign(element);
        return pos + element.size();
    }
    if (element.stdez(1, 2) == image_data_code) {
        const Count length = element.stdez(3, 2);
        ctx.list_line.append(" Image length: ", edit(length, "ZZ,ZZ9"));
        pos += image_data_header + length;
        ctx.ipd_skip = pos - 1 - ctx.field.own_len;
    } else if (append_parameter(ctx.list_line, element)) {
        pos += 2 + element[2];
    } else {
        ctx.list_line.append(" unknown image order ");
        ++ctx.errors;
        ++pos;
    }
    flush_line(ctx, indent(ctx) + 5);
    return pos;
}

Count walk_split_element(Context& ctx) {
    const Count kept = ctx.split_element.size();
    const ImageElement element(ctx.split_element, ctx.field.own_data());
    ctx.split_element.clear();
    return walk_element(ctx, Bytes(element), 1 - kept);
}

Count walk_carried_data(Context& ctx) {
    const Count skipped = std::min(ctx.field.own_len, ctx.ipd_skip);
    ctx.ipd_skip -= skipped;
    ctx.listing.put_line(indent(ctx) + 5, " image data length: ",
                         edit(std::max<Count>(ctx.field.data_len, 0), "ZZZZ9"));
    return 1 + skipped;
}

// Appends an element of the descriptor, and returns the bytes to move on.
Count append_descriptor_element(ListLine& line, Bytes element) {
    if (element[1] == bilevel_color_code) {  // area (3), colour (5-6)
        line.append(element[3] == 0 ? " Foreground " : " Reserved ",
                    " Bilevel image color: ", color_name(element, 5));
    } else if (element[1] == function_set_code) {  // category (3), set (4)
        line.append(" Function set category, ID: ", hex_text(element.slice(3, 1)),
                    name_of(element[4], function_sets, "unknown"));
    } else {
        line.append(" Unknown SDF: ", hex_byte(element[1]));
        return 1;
    }
    return 2 + element[2];
}

}  // namespace

// Image Data Descriptor: unit base (1), X and Y resolution (2-5), X and Y size (6-9), elements.
void idd(Context& ctx) {
    // A new image continues nothing of the last one.
    ctx.ipd_skip = 0;
    abandon_split_element(ctx);

    const Bytes data = ctx.field.sf_data;
    const auto value = [data](Count pos) { return right(data.signed_value(pos, 2), 5); };
    ctx.list_line.append(" Unit Base: ", unit_base_text(data[1]), " X, Y resolution: ", value(2),
                         " ", value(4), " X, Y size: ", value(6), " ", value(8));
    flush_line(ctx, indent(ctx));
    for (Bytes rest = ctx.field.own_data().from(10); !rest.empty();) {
        rest = rest.after(append_descriptor_element(ctx.list_line, rest));
    }
}

// Image Picture Data. The image data itself is passed over, through as many fields as it takes.
void ipd(Context& ctx) {
    const Bytes data = ctx.field.own_data();
    flush_line(ctx, indent(ctx));
    Count pos = 1;
    if (ctx.ipd_skip > 0) {
        pos = walk_carried_data(ctx);
    } else if (ctx.split_element.size() > 0) {
        pos = walk_split_element(ctx);
    }
    while (pos <= data.size()) {
        pos = walk_element(ctx, data.from(pos), pos);
    }
}

}  // namespace kelvoran
