/*
 * Pins down the building blocks of the report's text: byte views, number patterns, fixed-size
 * text, blank handling, code pages and font flags. Each test passes a small value through one
 * function and compares the characters, using str() to turn the various result types into a
 * std::string. Many cases sit at a limit, where a number has to grow beyond its pattern but a text
 * has to be cut.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/text/attributes.hpp"
#include "core/text/code_pages.hpp"
#include "core/text/numbers.hpp"
#include "support/fields.hpp"

namespace kelvoran::testing {
namespace {

// The capacity of 12,000 is above the longest piece compared here, so a cut that shows up belongs
// to the function under test and not to this conversion.
template <class Piece>
std::string str(const Piece& piece) {
    return std::string(Text<12'000>(piece));
}

TEST(Bytes, NumbersReadZerosAndViewsStopShortPastTheEnd) {
    // Positions count from 1 and bytes outside the view read as zero, so stdez(3, 2) sees 03 00.
    // Of five bytes only the low 32 bits remain, which drops the leading FF. As a signed 3-byte
    // value FF0203 is 0xFF0203 - 0x1000000 = -0xFDFD.
    const Bytes bytes("\xFF\x02\x03");
    EXPECT_EQ(bytes.stdez(3, 2), 0x0300);
    EXPECT_EQ(bytes.stdez(1, 5), 0x02030000);
    EXPECT_EQ(bytes.signed_value(1, 3), -0xFDFD);
    EXPECT_EQ(bytes[0] + bytes[-1] + bytes[4], 0);
    EXPECT_EQ(str(bytes.slice(2, 9)), "\x02\x03");
    EXPECT_TRUE(bytes.slice(2, -1).empty() && bytes.from(0).empty() && bytes.after(0).empty());
}

TEST(Numbers, FitTheirPatterns) {
    EXPECT_EQ(str(edit(1234, "ZZZ,ZZ9")), "  1,234");
    EXPECT_EQ(str(edit(0, "ZZZ")), "   ");
    EXPECT_EQ(str(edit(240, "Z9999")), " 0240");
    EXPECT_EQ(str(edit(42, "SSSSS9")), "   +42");
    EXPECT_EQ(str(edit(-100, "---,--9")), "   -100");
    EXPECT_EQ(str(edit(0, "SSS,SS9V.99999")), "     +0.00000");
    // Decimals are cut, not rounded: 5/3 gives 1.6666.
    EXPECT_EQ(str(edit(Fraction{5, 3}, "ZZ9V.9999")), "  1.6666");
    EXPECT_EQ(str(edit(Fraction{-1, 1440}, "Z9V.9999")), "-0.0006");
    EXPECT_EQ(str(num_field(-5, 2)), "    -5 ");
}

TEST(Numbers, NeverLoseADigitOrTheSign) {
    // A pattern gives the least width, not the greatest: six columns grow to seven for 123,456.
    // The sign takes a suppressed column if there is one.
    EXPECT_EQ(str(edit(123'456, "ZZ,ZZ9")), "123,456");
    EXPECT_EQ(str(edit(1'234'567, "ZZ,ZZ9")), "1,234,567");
    EXPECT_EQ(str(edit(-100, "ZZ,ZZ9")), "  -100");
    EXPECT_EQ(str(edit(-5, "Z9999")), "-0005");
    EXPECT_EQ(str(right(-100, 3)), "-100");
    EXPECT_EQ(str(num_field(16'777'215, 3)), "16777215 ");
    // The magnitude of this value does not fit a signed Count, so simply negating it would
    // overflow.
    EXPECT_EQ(str(edit(std::numeric_limits<Count>::min(), "SSS,SS9V.99999")),
              "-9,223,372,036,854,775,808.00000");
}

TEST(Numbers, PhysicalSizesAreCutFromSinglePrecision) {
    // Ten times 13,224 / 2400 is 55.1, but the nearest single-precision number lies just below it,
    // and cutting to two decimals gives 55.09.
    EXPECT_EQ(str(edit(physical_size(13'224, 2400).value(), "Z9V.99")), "55.09");
    EXPECT_FALSE(physical_size(0, 0));
}

TEST(Text, DropsWhatDoesNotFit) {
    EXPECT_EQ(str(Text<5>("abc", "def", "g")), "abcde");
    EXPECT_EQ(str(Text<3>(hex_text(Bytes("\xAB\xCD")))), "ABC");
    // 6,000 bytes would need 12,000 digits; the result stops at 9,998.
    EXPECT_EQ(hex_text(Bytes(repeated("x", 6000))).size(), 9998);
}

TEST(Text, CopiesPiecesOfEveryLength) {
    const std::string source = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    for (std::size_t size = 0; size <= source.size(); ++size) {
        const std::string piece = source.substr(0, size);
        // The marks on both sides reveal a copy that is one character too long or too short, for
        // sizes 0 to 40.
        EXPECT_EQ(str(Text<64>("<", piece, ">")), "<" + piece + ">");
    }
}

TEST(Text, SqueezesAndTrimsBlanks) {
    EXPECT_EQ(str(squeeze_blanks("  ab   cd ")), " ab cd ");
    EXPECT_EQ(str(squeeze_blanks("")), "  ");
    // The result holds 999 characters at most, so the last x and the closing blank are lost here.
    EXPECT_EQ(str(squeeze_blanks("a " + repeated("x", 997))), " a " + repeated("x", 996));
    EXPECT_EQ(str(squeeze_blanks(repeated("x", 998))), " " + repeated("x", 998));
    EXPECT_EQ(trim_blanks("  x y  "), "x y");
    // Text of blanks alone leaves one blank, not an empty string.
    EXPECT_EQ(trim_blanks("   "), " ");
    EXPECT_EQ(str(trim_blanks(" " + repeated("x", 998) + " y")), repeated("x", 998));
}

TEST(CodePages, TranslateAllButThePcFamily) {
    const std::string text = "\xC1\x40\xF9";
    EXPECT_EQ(str(cp_translate(text, Cpgid{37})), "A 9");
    EXPECT_EQ(str(cp_translate(text, Cpgid{1251})), text);
    EXPECT_EQ(str(cp_translate(text, "T1V10500")), "A 9");
    // This code page is of the PC family by name only.
    EXPECT_EQ(str(cp_translate(text, "T1000875")), text);
    // The same code page given by number is translated, so name and number must not be treated as
    // interchangeable.
    EXPECT_EQ(str(cp_translate(text, Cpgid{875})), "A 9");
    EXPECT_EQ(cp_translate(repeated("x", 300), Cpgid{850}).size(), 256);
}

TEST(Attributes, FontFlagsShowWhatFitsTwelveColumns) {
    EXPECT_EQ(str(font_flags_text(0x00)), " Uniform    ");
    EXPECT_EQ(str(font_flags_text(0x02)), " Uniform Ker");
    EXPECT_EQ(str(font_flags_text(0x04)), " Proportiona");
    EXPECT_EQ(str(font_flags_text(0xFF)), " Italic     ");
}

}  // namespace
}  // namespace kelvoran::testing
