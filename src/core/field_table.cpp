/*
 * Holds the fixed table of structured fields and finds the row for a three-byte id. The rows
 * follow the order of a report, not of their ids, so a second table, built from the first, turns
 * the last two bytes of an id into a row number. The field loop looks a field up once and keeps
 * the pointer; the row then supplies its label, display class and validity, and its index is the
 * key to the statistics and the formatters. Both tables are constants, so no call has to come
 * first.
 */
#include "core/field_table.hpp"

#include <array>

namespace kelvoran {
namespace {

using enum Label;
using enum Mark;
using enum Display;

// In the order of the statistics report. A row's number, counted from 1, shows in one message.
// clang-format off
constexpr std::array<SfTableRow, sf_rows> rows = {{
    // id      abbr.  label skip mark class    under W2   valid  group, name
    {0xD3A8C9, "BAG", name, 1, once, begin,     text,      true,   1, "BEGIN ACTIVE ENVIRONMENT GROUP"},
    {0xD3A8EB, "BBC", name, 1, free, begin,     text,      true,  18, "BEGIN BAR CODE OBJECT"},
    {0xD3A877, "BCA", name, 1, many, begin,     text,      true,  25, "BEGIN COLOR ATTRIBUTE TABLE"},
    {0xD3A88A, "BCF", name, 1, free, begin,     text,      false,  2, "BEGIN CODED FONT"},
    {0xD3A887, "BCP", name, 1, free, begin,     text,      false,  3, "BEGIN CODE PAGE"},
    {0xD3EEEB, "BDA", none, 0, many, decoded,   long_hex,  true,   0, "BAR CODE DATA"},
    {0xD3A6EB, "BDD", abbr, 1, once, decoded,   long_hex,  true,   0, "BAR CODE DATA DESCRIPTOR"},
    {0xD3A8C4, "BDG", name, 1, free, begin,     text,      false,  5, "BEGIN DOCUMENT ENVIRONMENT GROUP"},
    {0xD3A8A7, "BDI", name, 1, free, begin,     text,      true,  26, "BEGIN DOCUMENT INDEX"},
    {0xD3A8CA, "BDM", name, 1, many, begin,     text,      false,  6, "BEGIN DATA MAP (MELQ PAGE FORMAT)"},
    {0xD3A8A8, "BDT", name, 1, free, begin,     text,      true,   7, "BEGIN DOCUMENT"},
    {0xD3A8E3, "BDX", name, 1, once, begin,     text,      false,  8, "BEGIN DATA MAP TRANSMISSION SUBCASE"},
    {0xD3A8C5, "BFG", name, 1, once, text,      text,      false,  0, "BEGIN FORM ENVIRONMENT GROUP (obsolete)"},
    {0xD3A8CD, "BFM", name, 1, free, begin,     text,      false, 10, "BEGIN FORM MAP (FORMDEF)"},
    {0xD3A889, "BFN", name, 1, free, begin,     text,      false, 11, "BEGIN FONT"},
    {0xD3A8BB, "BGR", name, 1, many, begin,     text,      true,  19, "BEGIN GRAPHICS OBJECT"},
    {0xD3A87B, "BII", name, 1, many, begin,     text,      false, 12, "BEGIN IMAGE BLOCK IM"},
    {0xD3A8FB, "BIM", name, 1, many, begin,     text,      true,  23, "BEGIN IMAGE BLOCK IO"},
    {0xD3A8C8, "BMG", name, 1, many, begin,     long_hex,  false, 24, "BEGIN MASTER ENVIRONMENT GROUP"},
    {0xD3A8CC, "BMM", name, 1, many, begin,     text,      false, 13, "BEGIN MEDIUM MAP (MELQ COPY GROUP)"},
    {0xD3A8DF, "BMO", name, 1, free, begin,     text,      true,  14, "BEGIN MULTIFUNCTION OVERLAY"},
    {0xD3A8AD, "BNG", name, 1, free, begin,     text,      true,  27, "BEGIN Page (Named) Group"},
    {0xD3A892, "BOC", name, 1, free, begin,     text,      true,  28, "BEGIN OBJECT CONTAINER"},
    {0xD3A8C7, "BOG", name, 1, once, begin,     text,      true,  20, "BEGIN OBJECT ENVIRONMENT GROUP"},
    {0xD3A8AF, "BPG", name, 1, many, begin,     text,      true,  15, "BEGIN PAGE"},
    {0xD3A8CB, "BPM", name, 1, free, begin,     text,      false, 16, "BEGIN PAGE MAP (PAGEDEF)"},
    {0xD3A85F, "BPS", name, 1, free, begin,     text,      false, 17, "BEGIN PAGE SEGMENT"},
    {0xD3A89B, "BPT", name, 1, many, begin,     text,      true,   4, "BEGIN PRESENTATION TEXT BLOCK"},
    {0xD3A8CE, "BR.", name, 1, many, begin,     text,      false, 21, "BEGIN RESOURCE"},
    {0xD3A8C6, "BRG", name, 1, once, begin,     text,      true,  22, "BEGIN RESOURCE GROUP"},
    {0xD3B077, "CAT", abbr, 1, many, decoded,   hex,       true,   0, "COLOR ATTRIBUTE TABLE"},
    {0xD3A7CA, "CCP", abbr, 1, many, decoded,   hex,       false,  0, "CONDITIONAL PROCESSING CONTROL"},
    {0xD3A692, "CDD", abbr, 1, free, decoded,   hex,       true,   0, "CONTAINER DATA DESCRIPTION"},
    {0xD3A78A, "CFC", abbr, 1, once, constant,  constant,  false,  0, "CODED FONT CONTROL"},
    {0xD38C8A, "CFI", abbr, 1, once, decoded,   long_hex,  false,  0, "CODED FONT INDEX"},
    {0xD3A787, "CPC", abbr, 1, once, decoded,   long_hex,  false,  0, "CODE PAGE CONTROL"},
    {0xD3A687, "CPD", abbr, 1, free, decoded,   long_hex,  false,  0, "CODE PAGE DESCRIPTOR"},
    {0xD38C87, "CPI", abbr, 1, many, decoded,   long_hex,  false,  0, "CODE PAGE INDEX"},
    {0xD3A79B, "CTC", abbr, 1, once, constant,  constant,  false,  0, "COMPOSED-TEXT CONTROL (obsolete)"},
    {0xD3A6E3, "DXD", abbr, 1, once, constant,  constant,  false,  0, "DATA MAP TRANSMISSION SUBCASE DESCRIPTOR"},
    {0xD3A9C9, "EAG", name, 1, once, end,       text,      true,   1, "END ACTIVE ENVIRONMENT GROUP"},
    {0xD3A9EB, "EBC", name, 1, once, end,       text,      true,  18, "END BAR CODE OBJECT"},
    {0xD3A977, "ECA", name, 1, once, end,       text,      true,  25, "END COLOR ATTRIBUTE TABLE"},
    {0xD3A98A, "ECF", name, 1, once, end,       text,      false,  2, "END CODED FONT"},
    {0xD3A987, "ECP", name, 1, once, end,       text,      false,  3, "END CODE PAGE"},
    {0xD3A9C4, "EDG", name, 1, once, end,       text,      false,  5, "END DOCUMENT ENVIRONMENT GROUP"},
    {0xD3A9A7, "EDI", name, 1, once, end,       text,      true,  26, "END DOCUMENT INDEX"},
    {0xD3A9CA, "EDM", name, 1, once, end,       text,      false,  6, "END DATA MAP"},
    {0xD3A9A8, "EDT", name, 1, once, end,       text,      true,   7, "END DOCUMENT"},
    {0xD3A9E3, "EDX", name, 1, once, end,       text,      false,  8, "END DATA MAP TRANSMISSION SUBCASE"},
    {0xD3A9C5, "EFG", name, 1, once, text,      text,      false,  0, "END FORM ENVIRONMENT GROUP (obsolete)"},
    {0xD3A9CD, "EFM", name, 1, once, end,       text,      false, 10, "END FORM MAP"},
    {0xD3A989, "EFN", name, 1, once, end,       text,      false, 11, "END FONT"},
    {0xD3A9BB, "EGR", name, 1, once, end,       text,      true,  19, "END GRAPHICS OBJECT"},
    {0xD3A97B, "EII", name, 1, once, end,       text,      false, 12, "END IMAGE BLOCK IM"},
    {0xD3A9FB, "EIM", name, 1, once, end,       text,      true,  23, "END IMAGE BLOCK IO"},
    {0xD3A9C8, "EMG", name, 1, once, end,       text,      false, 24, "END MASTER ENVIRONMENT GROUP"},
    {0xD3A9CC, "EMM", name, 1, once, end,       text,      false, 13, "END MEDIUM MAP"},
    {0xD3A9DF, "EMO", name, 1, once, end,       text,      true,  14, "END MULTIFUNCTION OVERLAY"},
    {0xD3A9AD, "ENG", name, 1, once, end,       text,      true,  27, "END Page (Named) Group"},
    {0xD3A992, "EOC", name, 1, once, end,       text,      true,  28, "END OBJECT CONTAINER"},
    {0xD3A9C7, "EOG", name, 1, once, end,       text,      true,  20, "END OBJECT ENVIRONMENT GROUP"},
    {0xD3A9AF, "EPG", name, 1, once, end,       text,      true,  15, "END PAGE"},
    {0xD3A9CB, "EPM", name, 1, once, end,       text,      false, 16, "END PAGE MAP"},
    {0xD3A95F, "EPS", name, 1, once, end,       text,      false, 17, "END PAGE SEGMENT"},
    {0xD3A99B, "EPT", name, 1, once, end,       text,      true,   4, "END PRESENTATION TEXT BLOCK"},
    {0xD3A9CE, "ER.", name, 1, once, end,       text,      false, 21, "END RESOURCE"},
    {0xD3A9C6, "ERG", name, 1, once, end,       text,      true,  22, "END RESOURCE GROUP"},
    {0xD3AAEC, "FDS", abbr, 1, many, decoded,   long_hex,  false,  0, "FIXED DATA SIZE"},
    {0xD3EEEC, "FDX", abbr, 1, many, long_text, long_text, false,  0, "FIXED DATA TEXT"},
    {0xD3A6C5, "FGD", abbr, 1, free, constant,  constant,  false,  0, "FORM ENV. GROUP DESCRIPTOR (obsolete)"},
    {0xD3A789, "FNC", abbr, 1, once, decoded,   hex,       false,  0, "FONT CONTROL"},
    {0xD3A689, "FND", abbr, 1, once, decoded,   hex,       false,  0, "FONT DESCRIPTOR"},
    {0xD3EE89, "FNG", abbr, 1, free, long_hex,  long_hex,  false,  0, "FONT PATTERNS"},
    {0xD38C89, "FNI", abbr, 1, many, decoded,   long_hex,  false,  0, "FONT INDEX"},
    {0xD3AB89, "FNN", abbr, 1, free, decoded,   long_hex,  false,  0, "FONT NAME MAP (outline fonts)"},
    {0xD3A289, "FNM", abbr, 1, free, decoded,   long_hex,  false,  0, "FONT PATTERNS MAP (ONLY 6190)"},
    {0xD3AE89, "FNO", abbr, 1, once, decoded,   long_hex,  false,  0, "FONT ORIENTATION"},
    {0xD3AC89, "FNP", abbr, 1, once, decoded,   long_hex,  false,  0, "FONT POSITION"},
    {0xD3EEBB, "GAD", abbr, 1, many, decoded,   long_hex,  true,   0, "GRAPHICS DATA"},
    {0xD3A6BB, "GDD", abbr, 1, once, decoded,   decoded,   true,   0, "GRAPHICS DATA DESCRIPTOR"},
    {0xD3AC7B, "ICP", abbr, 1, many, decoded,   long_hex,  false,  0, "IMAGE CELL POSITION"},
    {0xD3A6FB, "IDD", abbr, 1, many, decoded,   long_hex,  true,   0, "IMAGE DATA DESCRIPTOR IO"},
    {0xD3ABCA, "IDM", abbr, 1, free, text,      text,      false,  0, "INVOKE DATA MAP"},
    {0xD3B2A7, "IEL", name, 1, free, decoded,   decoded,   true,   0, "INDEX ELEMENT"},
    {0xD3A67B, "IID", abbr, 1, once, decoded,   decoded,   false,  0, "IMAGE INPUT DESCRIPTOR"},
    {0xD3ABCC, "IMM", abbr, 1, free, text,      text,      true,   0, "INVOKE MEDIUM MAP"},
    {0xD3AFC3, "IOB", abbr, 1, free, decoded,   long_hex,  true,   0, "INCLUDE OBJECT"},
    {0xD3A77B, "IOC", abbr, 1, once, decoded,   decoded,   false,  0, "IMAGE OUTPUT CONTROL"},
    {0xD3EEFB, "IPD", abbr, 1, many, decoded,   long_hex,  true,   0, "IMAGE PICTURE DATA IO"},
    {0xD3AFAF, "IPG", abbr, 1, free, decoded,   long_hex,  true,   0, "INCLUDE PAGE"},
    {0xD3AFD8, "IPO", abbr, 1, free, decoded,   long_hex,  true,   0, "INCLUDE PAGE OVERLAY"},
    {0xD3AF5F, "IPS", abbr, 1, free, decoded,   long_hex,  false,  0, "INCLUDE PAGE SEGMENT"},
    {0xD3EE7B, "IRD", abbr, 1, many, long_hex,  long_hex,  false,  0, "IMAGE RASTER DATA"},
    {0xD3B490, "LLE", abbr, 1, free, decoded,   decoded,   true,   0, "LINK LOGICAL ELEMENT"},
    {0xD3AAE7, "LNC", abbr, 1, once, decoded,   long_hex,  false,  0, "LINE DESCRIPTOR COUNT"},
    {0xD3A6E7, "LND", abbr, 1, many, decoded,   hex,       false,  0, "LINE DESCRIPTOR"},
    {0xD3ABEB, "MBC", abbr, 1, free, decoded,   long_hex,  true,   0, "MAP BAR CODE"},
    {0xD3AB77, "MCA", abbr, 1, once, decoded,   long_hex,  true,   0, "MAP COLOR ATTRIBUTE TABLE"},
    {0xD3A288, "MCC", abbr, 1, once, decoded,   long_hex,  false,  0, "MEDIUM COPY COUNT"},
    {0xD3AB92, "MCD", abbr, 1, free, decoded,   long_hex,  true,   0, "MAP CONTAINER DATA"},
    {0xD3B18A, "MCF", abbr, 1, free, decoded,   long_hex,  false,  0, "MAP CODED FONT (Format 1)"},
    {0xD3AB8A, "MCF", abbr, 1, free, decoded,   long_hex,  true,   0, "MAP CODED FONT (Format 2)"},
    {0xD3A688, "MDD", abbr, 1, free, decoded,   constant,  false,  0, "MEDIUM DESCRIPTOR"},
    {0xD3ABC3, "MDR", abbr, 1, free, decoded,   long_hex,  true,   0, "MAP DATA RESOURCE"},
    {0xD3A088, "MFC", name, 1, free, decoded,   long_hex,  false,  0, "MEDIUM FINISHING CONTROL"},
    {0xD3ABBB, "MGO", abbr, 1, free, decoded,   long_hex,  true,   0, "MAP GRAPHICS OBJECT"},
    {0xD3ABFB, "MIO", abbr, 1, free, decoded,   long_hex,  true,   0, "MAP IO IMAGE OBJECT"},
    {0xD3A788, "MMC", abbr, 1, many, decoded,   long_hex,  false,  0, "MEDIUM MODIFICATION CONTROL"},
    {0xD3B1DF, "MMO", abbr, 1, free, decoded,   long_hex,  false,  0, "MAP MEDIUM OVERLAY"},
    {0xD3ABD8, "MPO", abbr, 1, free, decoded,   text,      true,   0, "MAP PAGE OVERLAY"},
    {0xD3B15F, "MPS", abbr, 1, free, decoded,   text,      false,  0, "MAP PAGE SEGMENT"},
    {0xD3ABEA, "MSU", abbr, 1, free, decoded,   hex,       false,  0, "MAP SUPPRESSION"},
    {0xD3EEEE, "NOP", abbr, 1, free, decoded,   decoded,   true,   0, "NO OPERATION (COMMENT)"},
    {0xD3A66B, "OBD", abbr, 1, once, decoded,   long_hex,  true,   0, "OBJECT AREA DESCRIPTOR"},
    {0xD3AC6B, "OBP", abbr, 1, once, decoded,   long_hex,  true,   0, "OBJECT AREA POSITION"},
    {0xD3EE92, "OCD", abbr, 1, many, long_hex,  long_hex,  true,   0, "OBJECT CONTAINER DATA"},
    {0xD3B288, "PFC", name, 1, free, decoded,   long_hex,  false,  0, "PRESENTATION FIDELITY CONTROL"},
    {0xD3A6AF, "PGD", abbr, 1, once, decoded,   long_hex,  true,   0, "PAGE DESCRIPTOR"},
    {0xD3ACAF, "PGP", abbr, 1, free, decoded,   long_hex,  false,  0, "PAGE POSITION  (format 1)"},
    {0xD3B1AF, "PGP", abbr, 1, free, decoded,   long_hex,  false,  0, "PAGE POSITION (format 2)"},
    {0xD3A7AF, "PMC", abbr, 1, free, decoded,   long_hex,  false,  0, "PAGE MODIFICATION CONTROL"},
    {0xD3A69B, "PTD", abbr, 1, once, decoded,   long_hex,  false,  0, "PRESENTATION TEXT DESCRIPTOR (format 1)"},
    {0xD3B19B, "PTD", abbr, 1, once, decoded,   long_hex,  true,   0, "PRESENTATION TEXT DESCRIPTOR (format 2)"},
    {0xD3EE9B, "PTX", none, 0, many, decoded,   long_hex,  true,   0, "PRESENTATION TEXT DATA"},
    {0xD3A090, "TLE", abbr, 1, free, decoded,   decoded,   true,   0, "TAG LOGICAL ELEMENT"},
    {0xD3B188, "???", name, 1, free, long_hex,  long_hex,  false,  0, "(CDPDS migration D3B188)"},
    {0xD3AFC8, "???", name, 1, free, long_hex,  long_hex,  false,  0, "(CDPDS migration D3AFC8 {include})"},
    {0xD33930, "KQZ", name, 1, free, decoded,   long_hex,  false,  0, "KQZINDEX"},
}};
// clang-format on

constexpr std::int32_t modca_class = 0xD3;

// Row numbers by the type and category bytes of the id; 0 where there is no row.
constexpr auto row_numbers = [] {
    // One byte for each value that two bytes can take, 65,536 in all, which buys a lookup without
    // a search. The braces set them all to 0, and sf_lookup depends on that: an entry that the
    // loop below does not reach has to read as "no row". Constant evaluation could not return the
    // array with entries left unset either.
    std::array<std::uint8_t, 0x10000> numbers{};
    // Numbers start at 1 so that 0 stays free for "no row". A byte holds up to 255, which is the
    // most rows that the table can have; one more would wrap to 0 and make that row look absent. A
    // longer table needs a wider type both here and in the array.
    std::uint8_t number = 0;
    // Going through the rows themselves keeps the two tables in step: a row that is added, moved
    // or removed changes the numbers at the next build, with nothing to adjust by hand.
    for (const SfTableRow& row : rows) {
        // The cast drops the first byte of the id, so X'D3A8C9' of the first row sets entry
        // X'A8C9' to 1, and X'D3A8EB' of the second sets entry X'A8EB' to 2. The last two bytes
        // must therefore differ from row to row. If two rows had them in common, the later would
        // overwrite the earlier, which could then not be found. Sharing an abbreviation does no
        // harm: the two MCF rows have different ids and so different numbers.
        numbers[static_cast<std::uint16_t>(row.id)] = ++number;
    }
    // The lambda is called on the spot to initialise a constexpr variable, so the whole array is
    // worked out at build time and the program only reads it. Code added to the lambda has to be
    // fit for constant evaluation.
    return numbers;
}();

}  // namespace

// Gives a view of the table itself, not a copy. Callers that go through it should hold each row by
// reference, as formatters_by_row does, since sf_index works from a row's address. The number of
// rows is part of the type, so arrays with sf_rows entries match it one for one.
std::span<const SfTableRow, sf_rows> sf_table() {
    return rows;
}

// Returns null for an id that has no row, and the caller must test for that; the field loop then
// prints the field as not known. A pointer that is not null refers to the constant table and stays
// good until the program ends, so Field can keep it. For Begin Page, X'D3A8AF', entry X'A8AF'
// holds 25 and the result is the row at index 24.
const SfTableRow* sf_lookup(std::int32_t id) {
    // Read before the first byte of the id has been checked. That is in order for every value of
    // id, because the cast leaves 16 bits and the array has an entry for each of them.
    const std::size_t number = row_numbers[static_cast<std::uint16_t>(id)];
    // Both tests are needed. X'5BA8AF' would find the number of Begin Page by its last two bytes,
    // and only the first byte tells them apart. A number of 0 must not reach the subtraction,
    // which would wrap round and point far outside the table. A row whose id began with anything
    // but X'D3' could stand in the table but would never be found here.
    return id >> 16 == modca_class && number > 0 ? &rows[number - 1] : nullptr;
}

// Counts from 0: the first row gives 0 and Begin Page 24. The field loop uses the result for
// sf_count and for the formatters, and adds 1 for the row number in its message. The abbreviation
// could not serve as the key, since MCF, PGP and PTD each stand for two rows that are counted
// apart.
std::size_t sf_index(const SfTableRow& row) {
    // The distance between two addresses has a meaning only within one array. The argument must
    // therefore be a row of this table, reached through sf_table or sf_lookup; a copy of a row has
    // the same contents but gives no valid index. For a true row the difference is never negative,
    // so the cast to an unsigned type loses nothing.
    return static_cast<std::size_t>(&row - rows.data());
}

}  // namespace kelvoran
