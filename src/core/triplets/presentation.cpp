// Triplets that say how an object is presented, and what a device does when it cannot comply.
#include "core/bar_code.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran::triplets {
namespace {

// Background or foreground, on background or foreground.
constexpr Name mixing_keywords[] = {
    {0x70, "B-on-B"}, {0x71, "B-on-F"}, {0x72, "F-on-B"}, {0x73, "F-on-F"}};
constexpr Name mixing_values[] = {
    {0x01, " Overpaint "}, {0x02, " Underpaint "}, {0x03, " Blend "}, {0xFF, " default "}};

constexpr std::string_view invalid = "Invalid value";
constexpr Name color_rules[] = {{1, "Stop at first color exception"},
                                {2, "Do not stop at color exception"}};
constexpr Name scaling_rules[] = {
    {1, "Scale accurately"}, {2, "Maintain scanability"}, {3, "Don't scale"}};
constexpr Name reporting_rules[] = {{1, "Report color exceptions"},
                                    {2, "Do not report exceptions"}};
constexpr Name substitution_rules[] = {{1, "Any color substitution rule"}};
constexpr Name font_rules[] = {{1, "Stop on missing font"}, {2, "Don't stop on missing font"}};

// The heading and first rule, then the rules for reporting (5) and substitution (7).
void append_fidelity(Context& ctx, std::string_view heading, std::string_view rule, Bytes t) {
    ctx.list_line.append(heading, rule, name_of(t[5], reporting_rules, invalid),
                         name_of(t[7], substitution_rules, invalid));
}

}  // namespace

void space_mixing(Context& ctx, Bytes t) {
    ctx.list_line.append(" Presentation Space Mixing:", t[3] & 0x80 ? " transparent" : " opaque");
}

// Pairs of a keyword and a value.
void mixing_rules(Context& ctx, Bytes t) {
    ctx.list_line.append(" Presentation Space Mixing Rules:");
    for (Count pos = 3; pos <= t[1]; pos += 2) {
        ctx.list_line.append(name_of(t[pos], mixing_keywords, "Unknown"),
                             name_of(t[pos + 1], mixing_values, " unknown "));
    }
}

void color_fidelity(Context& ctx, Bytes t) {
    append_fidelity(ctx, " Color Fidelity: ", name_of(t[3], color_rules, invalid), t);
}

void bar_code_fidelity(Context& ctx, Bytes t) {
    append_fidelity(ctx, " Barcode Scaling Fidelity: ", name_of(t[4], scaling_rules, invalid), t);
}

void font_fidelity(Context& ctx, Bytes t) {
    ctx.list_line.append(" Font Fidelity: ", name_of(t[3], font_rules, "Undefined"));
}

void presentation_control(Context& ctx, Bytes t) {
    ctx.list_line.append("Presentation Control: ",
                         t[3] & 0x80 ? " Don't view object" : " View object");
}

// Symbol id (3-4); unless the triplet only refers to a symbol, flags (5) and the symbol (7-17).
void bar_code_symbol(Context& ctx, Bytes t) {
    ctx.list_line.append(" Bar Code Symbol ID", hex_text(t.slice(3, 2)));
    if (t[1] > 3) {
        ctx.list_line.append(hri_flags_text(t[5]));
        flush_line(ctx, triplet_column(ctx));
        ctx.list_line.append(bcstr(ctx, t.from(7)));
    }
}

}  // namespace kelvoran::triplets
