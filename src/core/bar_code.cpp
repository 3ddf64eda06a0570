// A symbol: symbology (1), modifier (2), font local id (3), colour (4-5), module width (6),
// element height (7-8), height multiplier (9), wide-to-narrow ratio (10-11).
#include "core/bar_code.hpp"

#include "core/text/attributes.hpp"
#include "core/text/numbers.hpp"

namespace kelvoran {
namespace {

// Selected by the two bits of X'60'. Both bits together have no entry and come out as invalid.
constexpr Name hri_positions[] = {
    {0x00, " default HRI position,"}, {0x20, " HRI below,"}, {0x40, " HRI above,"}};

constexpr Name symbologies[] = {
    {0x01, "3-of-9 Code"},
    {0x02, "MSI"},
    {0x03, "UPC/CGPC-Version A"},
    {0x05, "UPC/CGPC-Version E"},
    {0x06, "UPC-2 Digit"},
    {0x07, "UPC-5 Digit"},
    {0x08, "EAN-8"},
    {0x09, "EAN-13"},
    {0x0A, "Industrial 2-of-5"},
    {0x0B, "Matrix 2-of-5"},
    {0x0C, "Interleaved 2-of-5"},
    {0x0D, "Codabar 2-of-7"},
    {0x11, "Code 128"},
    {0x16, "EAN 2-digit"},
    {0x17, "EAN 5-digit"},
    {0x18, "POSTNET"},
    {0x1A, "RM4SCC"},
    {0x1B, "Japan Postal"},
};

// A size with all its bits set leaves the choice to the device.
Text<7> size_text(Bytes symbol, Count pos, Count len, Pattern pattern) {
    // Read as signed, a field of ones is -1 at either width: X'FF' in the module width, X'FFFF' in
    // the height or ratio. A height of X'0100' prints as 256.
    return symbol.signed_value(pos, len) == -1 ? Text<7>("default")
                                               : Text<7>(edit(symbol.stdez(pos, len), pattern));
}

}  // namespace

// X'80' suppresses, X'60' gives the position and X'10' adds the asterisk. So X'B0' gives "Suppress
// HRI, HRI below, * for 3-of-9".
FlagsText hri_flags_text(std::uint8_t flags) {
    return FlagsText(flags & 0x80 ? " Suppress HRI," : " Print HRI,",
                     name_of(flags & 0x60, hri_positions, " invalid HRI position,"),
                     flags & 0x10 ? " * for 3-of-9" : "");
}

// At level 2 with a head_len of 8 this is 4 + 8 + 12 = 24.
Count symbol_column(const Context& ctx) {
    return 2 * ctx.level + ctx.field.head_len + 12;
}

// The first line goes out before the function returns, so the caller's line with the returned text
// comes below it.
Text<120> bcstr(Context& ctx, Bytes symbol) {
    ctx.listing.put_line(symbol_column(ctx), name_of(symbol[1], symbologies, "Unknown Bar Code"),
                         " Width ", size_text(symbol, 6, 1, "ZZ9"), " Height ",
                         size_text(symbol, 7, 2, "ZZ,ZZ9"), " Ratio ",
                         size_text(symbol, 10, 2, "ZZ,ZZ9"));
    return Text<120>(" Modifier ", hex_text(symbol.slice(2, 1)), " Multiplier ",
                     edit(symbol[9], "ZZ9"), " Font ID ", edit(symbol[3], "ZZ9"), " Color ",
                     color_name(symbol, 4));
}

}  // namespace kelvoran
