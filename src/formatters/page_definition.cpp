// The two fields of a page definition that are shown as tables. Their texts are untranslated.
#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/walk.hpp"
#include "formatters/formatters.hpp"

namespace kelvoran {
namespace {

constexpr Name timings[] = {
    {0x00, "Default "}, {0x01, "Bef Line"}, {0x02, "Bef Sbpg"},
    {0x81, "Aft Line"}, {0x82, "Aft Sbpg"},
};
constexpr Name actions[] = {
    {0, "Ignore  "}, {1, "Cur ejct"}, {2, "Use name"}, {3, "Use 1st "}, {4, "Use Next"}};
constexpr Name comparisons[] = {
    {0, "ANY CHG "}, {1, "  EQ    "}, {2, "  LT    "}, {3, "   LE   "},
    {4, "  GT    "}, {5, "  GE    "}, {6, "   NE   "}, {7, "ALWAYS  "},
};

// A value without a text shows its number.
Text<8> condition_column(std::int32_t value, std::span<const Name> names) {
    return padded<8>(name_of(value, names, right(value, 5)));
}

// Timing (1), medium map action (2) and name (3-10), data map action (11) and name (12-19),
// comparison (20), comparison string.
void put_condition(Context& ctx, Bytes group, Count string_length) {
    constexpr Count string_width = 180;
    const Bytes string = group.slice(21, string_length).first(string_width);
    const bool readable = string[1] > ' ';
    ctx.listing.put_line(
        indent(ctx) + 6, condition_column(group[1], timings), blanks(3),
        condition_column(group[2], actions), blanks(2), group.slice(3, 8), blanks(2),
        condition_column(group[11], actions), blanks(2), group.slice(12, 8),
        condition_column(group.signed_value(20, 1), comparisons),
        readable ? padded<string_width>(string) : padded<string_width>(hex_text(string)));
}

constexpr std::string_view legend_title = "Legend Symbol Meaning                   ";
constexpr std::string_view legend_cells[] = {
    "  Ek     K    End Page If Skipping      ", "  Ep     P    End Page If Spacing       ",
    "  Ip     I    Generate Inline Position  ", "  Bp     B    Generate Baseline Position",
    "  Fc     F    Generate Font Change      ", "  Gs     S    Generate Suppression      ",
    "  Rr     R    Reuse Record              ", "  Fd     D    Use Fixed Data            ",
    "  Tr     T    Use Compatibility TRC     ", "  Tc     C    Set Text Color            ",
    "  Cp     ?    Conditional Processing    ", "  Oi     O    Resource Object Include   ",
    "  Rb     +    Relative Baseline Position", "  **     *    Reserved                  ",
};
// clang-format off
constexpr std::string_view lnd_headers[] = {
    " LND    IN    BASE  ORIENT |FONT                    RE- |SUPPRESS      DATA   TEXT |COND. PROC.  CCP|eeibfgrf*ttcor**",
    "  #    LINE   LINE   I/B   | IDS   CHNL SKIP SPACE  USE | TOKEN  START LENGTH COLOR| NEXT SUBPG   ID|kpppcsrd*rcpib**",
};
// clang-format on

constexpr std::int32_t relative_baseline_flag = 0x0004;

void put_lnd_legend(Context& ctx) {
    ctx.listing.put_line(indent(ctx), legend_title, legend_title, legend_title);
    for (std::size_t cell = 0; cell < std::size(legend_cells); ++cell) {
        if (cell % 3 == 0) {
            ctx.listing.put_line(indent(ctx));
        }
        ctx.listing.put_text(legend_cells[cell]);
    }
    for (const std::string_view header : lnd_headers) {
        ctx.listing.put_line(indent(ctx) - ctx.field.head_len + 9, header);
    }
}

// A letter for each bit that is set, from the highest down.
Text<16> lnd_flags_text(std::int32_t flags) {
    constexpr std::string_view letters = "KPIBFSRD*TC?O+**";
    Text<16> text;
    for (std::size_t bit = 0; bit < letters.size(); ++bit) {
        text.append(flags & (0x8000 >> bit) ? letters.substr(bit, 1) : " ");
    }
    return text;
}

}  // namespace

// Conditional Processing Control: id (1-2), next id (3-4), flags (5), number of groups (7-8),
// group length (9-10), comparison string length (11-12), groups. The table replaces the heading.
void ccp(Context& ctx) {
    const Bytes data = ctx.field.sf_data;
    const Count group_length = data.stdez(9, 2);
    Listing& listing = ctx.listing;
    listing.put_line(indent(ctx), " CCP: ID   NEXT SUBPAGE GROUP   GROUP  STRING");
    listing.put_line(indent(ctx), "           CCP   FLAGS  COUNT   LENGTH LENGTH");
    listing.put_line(indent(ctx) + 2, sf_num_field(data, 1, 2), sf_num_field(data, 3, 2), blanks(2),
                     hex_text(data.slice(5, 1)), blanks(3), sf_num_field(data, 7, 2),
                     num_field(group_length, 5), sf_num_field(data, 11, 2));
    listing.put_line(indent(ctx),
                     "       TIMING     MEDIUM    MEDIUM     DATA     DATA     COMPARISON");
    listing.put_line(indent(ctx),
                     "                MAP ACTION MAP NAME MAP ACTION MAP NAME  OPR STRING");

    // The count bounds the walk, so a length of 0 shows the same group that many times.
    Bytes group = data.from(13);
    for (Count left = data.signed_value(7, 2); left > 0 && !group.empty(); --left) {
        put_condition(ctx, group, data.stdez(11, 2));
        group = group.from(group_length + 1);
    }
    ctx.list_line.clear();
}

// Line Descriptor, one row of the table: flags (1-2), inline and baseline position (3-6),
// orientation (7-10), font (11), channel (12), next descriptor on skip, space and reuse (13-18),
// suppression token (19-26), second font (27), data start (28-31) and length (32-33), colour
// (34-35), conditional processing (36-40), triplets.
void lnd(Context& ctx) {
    if (ctx.lnd_count == 0) {
        put_lnd_legend(ctx);
    }
    ++ctx.lnd_count;

    const Bytes data = ctx.field.sf_data;
    const auto value = [data](Count pos, Count len, Pattern pattern = Pattern(5)) {
        return edit(data.signed_value(pos, len), pattern);
    };
    const std::int32_t flags = data.stdez(1, 2);
    Listing& listing = ctx.listing;
    listing.put_line(1, Bytes(ctx.list_line).first(ctx.field.head_len),
                     edit(ctx.lnd_count, "ZZZZ9"), " ", value(3, 2, "ZZZZZ9"), " ",
                     flags & relative_baseline_flag ? value(5, 2, "SSSSS9") : value(5, 2, "ZZZZZ9"),
                     " ", rotdsp(data, 7));
    listing.put_text("|", value(11, 1, "ZZ9"), "/", value(27, 1, "ZZZ"), " ", value(12, 1, "Z9"),
                     " ", value(13, 2), " ", value(15, 2), " ", value(17, 2));
    listing.put_text("|", data.slice(19, 8), " ", value(28, 4), " ", value(32, 2), " ",
                     padded<5>(hex_text(data.slice(34, 2))));
    listing.put_text("|", value(36, 2), " ", value(38, 1), value(39, 2));
    listing.put_text("|", lnd_flags_text(flags));

    ctx.list_line.clear();
    if (ctx.field.data_len > 40) {
        triplet(ctx, ctx.field.own_data().from(41));
    }
}

}  // namespace kelvoran
