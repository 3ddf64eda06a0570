// A control: length (1, counting itself), type (2), parameter. Each control has two types, of which
// the odd one chains it to the next.
#include "formatters/text_controls.hpp"

#include "core/messages.hpp"
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"

namespace kelvoran {
namespace {

constexpr Count control_header_size = 2;
constexpr std::uint8_t chained_flag = 0x01;

// Each appends a parameter `p`, which has `len` bytes unless the field cuts it short.
using Decoder = void(Context& ctx, Bytes p, Count len);

void no_parameter(Context& /*ctx*/, Bytes /*p*/, Count /*len*/) {}

void whole_number(Context& ctx, Bytes p, Count len) {
    ctx.list_line.append(sf_num_field(p, 1, len));
}

// A baseline stands two columns wider than other numbers of its length.
void baseline(Context& ctx, Bytes p, Count len) {
    ctx.list_line.append(num_field(p.stdez(1, len), len + 2));
}

void relative_move(Context& ctx, Bytes p, Count /*len*/) {
    ctx.list_line.append(sf_signed_field(p, 1, 2));
}

// Adjustment (1-2) and, in a parameter of three bytes, its direction (3): X'01' narrows.
void adjustment(Context& ctx, Bytes p, Count len) {
    const Count amount = p.stdez(1, len == 3 ? 2 : len);
    ctx.list_line.append(num_field(len == 3 && p[3] == 0x01 ? -amount : amount, len));
}

// Length (1-2), width (3-4).
void rule(Context& ctx, Bytes p, Count /*len*/) {
    ctx.list_line.append(sf_signed_field(p, 1, 2), sf_signed_field(p, 3, 2));
}

void comment(Context& ctx, Bytes p, Count /*len*/) {
    ctx.list_line.append(">", p, "<");
}

// Bypass flags (1), overstrike character (2-3).
void overstrike(Context& ctx, Bytes p, Count /*len*/) {
    ctx.list_line.append(hex_text(p.first(3)));
}

// Length to fill (1-2), the string to repeat.
void repeat_string(Context& ctx, Bytes p, Count /*len*/) {
    ctx.list_line.append(sf_num_field(p, 1, 2), blanks(4), squeeze_blanks(p.from(3)));
}

void coded_font(Context& ctx, Bytes p, Count len) {
    select_font(ctx.fonts, static_cast<std::uint16_t>(p.stdez(1, len)));
    ctx.list_line.append(edit(ctx.fonts.cur_lcid, "ZZ9"), " ",
                         font_names_text(current_font(ctx.fonts)));
}

// The size in bits (from 7) of each component that has a letter, and the value (11-14).
void append_components(ListLine& line, std::string_view space, Bytes letters, Bytes p) {
    line.append(space);
    for (Count component = 1; component <= letters.size(); ++component) {
        line.append(" ", letters.slice(component, 1), " bits=", sf_num_field(p, 6 + component, 1));
    }
    line.append(" Value: ", hex_text(p.slice(11, 4)));
}

// Colour number (11-12); coverage (13) and shading (14) when their sizes (8, 9) are one byte.
void append_highlight(ListLine& line, Bytes p) {
    line.append("Hilight #bits=", sf_num_field(p, 7, 1), " color#: ", sf_num_field(p, 11, 2));
    if (p[8] == 8) {
        line.append(" Coverage ", edit(p[13], "ZZ9"), "%");
    }
    if (p[9] == 8) {
        line.append(" Shading ", edit(p[14], "ZZ9"), "%");
    }
}

// Colour space (2), and the rest by that.
void extended_color(Context& ctx, Bytes p, Count /*len*/) {
    ListLine& line = ctx.list_line;
    switch (p[2]) {
        case 0x01:
            append_components(line, "RGB", Bytes("RGB"), p);
            break;
        case 0x04:
            append_components(line, "CMYK", Bytes("CMYK"), p);
            break;
        case 0x06:
            append_highlight(line, p);
            break;
        case 0x08:
            append_components(line, "CIELAB", Bytes("Lab"), p);
            break;
        case 0x40:
            line.append("Standard ", color_name(p, 11));
            break;
        default:
            line.append("Invalid value: ", hex_byte(p[2]));
    }
}

constexpr Name precisions[] = {
    {0x00, " Unsupported Exception"},
    {0x01, " Presentation Default"},
    {0xFF, " Default Precision (X'00')"},
};

// Colour (1-2), precision (3).
void text_color(Context& ctx, Bytes p, Count /*len*/) {
    ctx.list_line.append(color_name(p, 1), name_of(p[3], precisions, " Unknown Precision"));
}

void orientation(Context& ctx, Bytes p, Count /*len*/) {
    ctx.list_line.append(rotdsp(p, 1));
}

constexpr Name directions[] = {
    {0, " No Baseline Change"}, {1, " Return to Baseline"}, {2, " Subscript"}, {3, " Superscript"}};

// Direction (1), precision (2), increment (3-4).
void temporary_move(Context& ctx, Bytes p, Count /*len*/) {
    ctx.list_line.append(name_of(p[1], directions, " Invalid "), hex_byte(p[2]),
                         right(p.signed_value(3, 2), 14));
}

void transparent_data(Context& ctx, Bytes p, Count len) {
    ctx.list_line.append("(", edit(len, "ZZ9"), ")>",
                         cp_translate(p, current_font(ctx.fonts).code_page), "<");
}

constexpr Flag bypass_flags[] = {
    {0x08, " RMI,"}, {0x04, " AMI,"}, {0x02, " space,"}, {0x01, " bypass flags enabled"}};

void underscore(Context& ctx, Bytes p, Count /*len*/) {
    ctx.list_line.append(flags_text(p[1], bypass_flags));
}

struct ControlRow {
    Codes codes;
    PtxRow row;
    std::string_view label;
    Decoder* decoder;
};

constexpr ControlRow control_rows[] = {
    {{0xD2, 0xD3}, PtxRow::amb, "AMB: ", baseline},
    {{0xC6, 0xC7}, PtxRow::ami, "AMI: ", whole_number},
    {{0xD8, 0xD9}, PtxRow::bln, "BLN.", no_parameter},
    {{0xF2, 0xF3}, PtxRow::bsu, "BSU: ", whole_number},
    {{0xE6, 0xE7}, PtxRow::dbr, "DBR: ", rule},
    {{0xE4, 0xE5}, PtxRow::dir, "DIR: ", rule},
    {{0xF4, 0xF5}, PtxRow::esu, "ESU: ", whole_number},
    {{0xF8, 0xF9}, PtxRow::nop, "NOP:", comment},
    {{0x72, 0x73}, PtxRow::ovs, "OVS: ", overstrike},
    {{0xD4, 0xD5}, PtxRow::rmb, "RMB: ", relative_move},
    {{0xC8, 0xC9}, PtxRow::rmi, "RMI: ", relative_move},
    {{0xEE, 0xEF}, PtxRow::rps, "RPS: ", repeat_string},
    {{0xD0, 0xD1}, PtxRow::sbi, "SBI: ", whole_number},
    {{0xF0, 0xF1}, PtxRow::scfl, "SCFL: ", coded_font},
    {{0xC2, 0xC3}, PtxRow::sia, "SIA: ", adjustment},
    {{0xC0, 0xC1}, PtxRow::sim, "SIM: ", whole_number},
    {{0x80, 0x81}, PtxRow::sec, "SEC: ", extended_color},
    {{0x74, 0x75}, PtxRow::stc, "STC: ", text_color},
    {{0xF6, 0xF7}, PtxRow::sto, "STO: ", orientation},
    {{0xC4, 0xC5}, PtxRow::svi, "SVI: ", whole_number},
    {{0x78, 0x79}, PtxRow::tbm, "TBM: ", temporary_move},
    {{0xDA, 0xDB}, PtxRow::trn, "TRN:", transparent_data},
    {{0x76, 0x77}, PtxRow::usc, "USC: ", underscore},
};
constexpr auto control_index = index_by_code(control_rows);

}  // namespace

ControlStep ptx_lookup(Context& ctx, Bytes rest) {
    const Count length = rest[1];
    const bool chained = rest[2] & chained_flag;
    if (!chained) {
        ctx.list_line.append("(unchained) ");
    }

    const ControlRow* control = control_index[rest[2]];
    if (control == nullptr || length < control_header_size) {
        // Its length is not to be trusted either, so the next byte is tried.
        emsg(ctx, Severity::warning,
             MsgText("PTX3-(UNKNOWN PTX TEXT CONTROL):", hex_text(rest.first(length))));
        return {1, chained};
    }

    const Count len = length - control_header_size;
    ctx.list_line.append(control->label);
    control->decoder(ctx, rest.slice(control_header_size + 1, len), len);

    const Count text_bytes = control->row == PtxRow::trn ? len : 0;
    ctx.statistics.text_bytes += text_bytes;
    count_control(ctx.statistics, control->row, length - text_bytes);
    return {length, chained};
}

}  // namespace kelvoran
