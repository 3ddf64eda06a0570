/*
 * Checks the reports on font and code page fields. Such fields depend on an earlier one: the
 * control field FNC gives the technology and group lengths by which the later font tables are
 * divided, and CPC does the same for CPI. The helpers therefore build a control field first, and
 * after_control() removes its line so that a test sees just the tables. Many inputs hold small
 * distinct numbers, which makes a value read from the wrong place visible.
 */
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

// Groups of 26 bytes for FNO, 28 for FNI, 22 for FNP and 8 for FNM; patterns aligned to 8.
std::string font_control(const std::string& technology, const std::string& long_form = "") {
    return field(fnc_id, "01" + technology + "00 00 0000 09600960 0010 0020 1A 1C 03 000100 16 08" +
                             long_form);
}

std::string outline_control(const std::string& data_count, const std::string& name_count) {
    // 0BB8 is 3000 units in ten inches, hence 300 pel, 0102 is 258 bytes of FNG data, and 0C is 12
    // bytes for each FNN group: a name of 8 and an offset of 4. The arguments are hex digits and
    // must be 4 bytes for the data count and 2 for the name count, or the values shift.
    return font_control("1F", "0000 0BB80BB8 0102 0000000000 0C" + data_count + name_count);
}

// What follows the control field's line.
Lines after_control(const std::string& input) {
    Lines body = analyse(input, "NOWARN").body();
    // Needs at least one line in the body, so the input must start with a control field that is
    // reported.
    body.erase(body.begin());
    return body;
}

// Each 2-byte value is its own position.
const std::string metrics = "0001 0003 0005 0007 0009 000B 000D 000F 0011 0013 0015 0017 0019";

TEST(Font, Control) {
    // The same bytes mean different things by technology. A bounded font uses 16 and 08 as two
    // group lengths; an unbounded one reads them together as the offset 0x1608 = 5640. The last
    // field ends after its flags, so the measures behind them read as zero.
    check_alone({
        {"bounded",
         font_control("05"),
         {" 1:FNC: (Bounded) CHARBOX-SIZE: 0,0 -> 16 , 32 BYTES: 256 10 inches 240 pel base "
          "Variable Character Box; "}},
        {"unbounded",
         font_control("01", "0000 09600960"),
         {" 1:FNC: (Unbounded) UNIFORM INLINE OFFSET 5640 Variable Character Box; 240 pel "}},
        {"outline",
         outline_control("7FFFFFFF", "0002"),
         {" 1:FNC: (Type 1 Printer File Binary) Variable Character Box; 300 pel FNG bytes 258"
          " FNN: group len 12 data count 2147483647 names count 2 "}},
        {"all flags",
         field(fnc_id, "01 05 00 FF"),
         {" 1:FNC: (Bounded) CHARBOX-SIZE: 0,0 -> 0 , 0 BYTES: 0 invalid measure"
          " MICR; Extension Adjusted Baseline Offset; Uniform Character Box; Restricted; "}},
    });
}

TEST(Font, Descriptions) {
    // Point sizes are in tenths, so 03E8 is 100.0. They are stored as maximum, nominal, minimum
    // but shown with the nominal size last, and the horizontal sizes 1, 2, 3 follow the same
    // order.
    check_alone({
        {"FND",
         field(fnd_id, "C1" + repeated("40", 31) + "07 09 03E8 0078 0005 0001 0002 0003" +
                           zeros(18) + "80" + zeros(11) + "0004 0005"),
         {"      1:FND: A" + blanks(31) +
              "Bold            Ultra-expanded   Italic     "
              "Max Point Size: 100.0 Min Point Size:  0.5 Nom Point Size: 12.0",
          " Horizontal Size(1440ths)-Max: 1 Min: 3 Nom: 2 GCSGID: 4 FGID: 5 GCGID: 0 "}},
        {"KQZ",
         field(nop_id, "C1") + field(kqz_id, "00" + repeated("'n'", 32) + "2D" + zeros(5) +
                                                 "0078 05 06 00 00 'FONTNAME' 00"),
         {" 1:NOP:A ", "      2: KQZINDEX : " + repeated("n", 32) + "ORIENT/2=   45 ",
          blanks(37) + "  #  PTS*10 WEIGHT WIDTH  NAME",
          blanks(37) + "  1     120     5     6 FONTNAME Uniform    ", "  "}},
    });
}

TEST(Font, TablesOfABoundedFont) {
    const std::string font = font_control("05");
    // B400 combines an index and flags: the top three bits of B4, 101, are font index 5, and the
    // bits below give the double-byte and uniform texts.
    EXPECT_EQ(
        after_control(
            font +
            field(fno_id, "00002D00 0005 0007 0009 000B B400 000F 0000 0013 0015 0017 0019")),
        (Lines{
            "      2:FNO: ROTAT=000/090 BASEL.OFFSET:     5 CHAR.INC.:     7 VAR.SPACE INC.:     9 "
            "BASEL.EXTENT:    11 M-SPACE:    15 FIG.SPACE:    19 ",
            "         CHAR.INC.:    21 BASEL.INC.:    23 A-SPACE:    25 "
            "Font Index  5 USE 2.FNI_GROUP(DOUBLE-BYTE) Uniform A-SPACE;  "}));

    // One group of exactly 22 bytes; FFF7 is signed and gives -9. Two groups and a stray byte
    // follow below, and the byte makes no third group.
    const std::string position = "0000 0003 0005 0007 FFF7" + zeros(7) + "0012 00 0015";
    const std::string heights =
        " LOWERCASE HEIGHT:     3 UPPERCASE HEIGTH:     5 MAX.ASCENDER:     7 "
        "MAX.DESCENDER:    -9 _ WIDTH:    18 _ POSITION:    21 ";
    EXPECT_EQ(after_control(font + field(fnp_id, position + position + "00")),
              (Lines{"      2:FNP:" + heights, blanks(5) + heights + "  "}));

    EXPECT_EQ(after_control(font + field(fnm_id, "0001 0002 00000003")),
              (Lines{"      2:FNM:   # CHARACTER BOX   PATTERN DATA ADDRESS/8",
                     "       1       1      2        3   "}));

    // The 0000 before the last value has no column, so 23 is followed directly by 27.
    EXPECT_EQ(
        after_control(font + field(fni_id, repeated("C1", 8) +
                                               "0009 FFF5 000D 0000000F 0013 0015 0017 0000 001B")),
        (Lines{
            " FNI:   #   ID       INCR. AS-,DESCENDER  1+FNM_# |       A,B,C-SPACE     BASELINE "
            "OFFSET",
            "       1  AAAAAAAA      9    -11     13       15 |    19     21     23     27   "}));
}

TEST(Font, ShortPositionFieldMakesTheFontUnbounded) {
    // Ten bytes are less than one group of 22, and that overrides the bounded technology in the
    // control field. The tables after it then take the unbounded layout, in which FFF5 is the
    // unsigned size 65525 and not -11 as for a bounded font. In the FNO line every number is the
    // position of its bytes, so FIG. SPACE comes from byte 19.
    EXPECT_EQ(
        after_control(font_control("05") + field(fnp_id, "0000 0003 0005 0007 0009") +
                      field(fno_id, metrics) +
                      field(fni_id, "'LA010000' 0009 FFF5 000D 0000000F 0013 0015 FFE9 0000 0000")),
        (Lines{" 2:FNP: LOWERCASE HEIGTH: 3 UPPERCASE HEIGTH: 5 MAX.ASCENDER: 7 MAX.DESCENDER: 9 ",
               " 3:FNO: ORIENT=000/000 BASELINE: 5 UNIFORM INC.: 7 VAR.INC.: 9 BASEL.EXTENT: 11 "
               "M-SPACE: 15 FIG. SPACE: 19 BASEL.INC.: 23 Font Index 0 ",
               " FNI:   #      ID    INCREMENT   SIZE    ADDRESS:8|     A,B,C-SPACE",
               "       1  LA010000      9  65525     13       15 |    19     21    -23   "}));
}

TEST(Font, TablesWithoutAKnownLayoutShowNoGroups) {
    // Without a control field there are no group lengths to divide the data by, so only the
    // headings appear.
    check_alone({
        {"no control field",
         field(fno_id, metrics) + field(fnp_id, metrics) + field(cpi_id, metrics),
         {" 1:FNO: ", " 2:FNP: ", " CPI:   #    NAME  CODE-POINT    ATTRIBUTES  "}},
    });
    EXPECT_EQ(after_control(font_control("77") + field(fnp_id, metrics + metrics)),
              Lines{" 2:FNP: Unknown font technology "});
}

TEST(Font, NameMapIsCollectedAcrossFields) {
    // The second identifier lies at offset 40,026, and the third outside the data.
    const std::string entries = "0000" + repeated("C1", 8) + "00000026" + repeated("C2", 8) +
                                "00009C5A" + repeated("C3", 8) + "FFFFFFFF";
    // The entries take 2 + 3 * 12 = 38 bytes, hex 26, where the first identifier starts; its
    // length 03 counts itself. The first field holds 38 + 3 + 19,985 = 20,026 bytes and the second
    // starts with 20,000 more. The count 9C5E is 40,030, just behind the cde, so the rest is
    // ignored.
    const std::string input =
        outline_control("00009C5E", "0003") + field(fnn_id, entries + "03 'ab'" + zeros(19'985)) +
        field(fnn_id, zeros(20'000) + "04 'cde' 'too much'") + field(fnn_id, "00");
    // The whole map is printed under the first FNN, even the name whose identifier arrives in the
    // second. An offset outside the data leaves the identifier empty.
    EXPECT_EQ(after_control(input),
              (Lines{" 2:FNN: ", "GCGID     Technology Specific Identifier", "AAAAAAAA ab",
                     "BBBBBBBB cde", "CCCCCCCC ", " 3:FNN: ", " 4:FNN: "}));

    // The group is split between its name and its offset: 2 + 8 bytes in the first field and 4 in
    // the next, so the identifier lies at 14, hex 0E. The extension of the first field must not
    // count as map data, or the offsets would shift.
    const std::string behind_extension = outline_control("00000011", "0001") +
                                         extended(field(fnn_id, "0000" + repeated("C1", 8))) +
                                         field(fnn_id, "0000000E 03 'ab'");
    EXPECT_TRUE(analyse(behind_extension).shows("\nAAAAAAAA ab"));

    // These counts promise far more than the 38 bytes present, and the second has its sign bit
    // set. Such a map shows its heading and no names.
    for (const char* huge : {"7FFFFFFF", "80000000"}) {
        EXPECT_EQ(after_control(outline_control(huge, "FFFF") + field(fnn_id, entries)),
                  Lines{" 2:FNN: "});
    }
}

TEST(CodePage, Fields) {
    const std::string description = "C1" + repeated("40", 31) + "0008 00000100 0001 01F4";
    const std::string described =
        " 1:CPD: A Code Points: 256 GCSGID: 1 CPGID: 500 Chars Assigned 256 GCGID Length 8 ";
    // The encoding is optional and recognised by the two extra bytes at the end of CPD. A CPI
    // group has 11 bytes, 8 of name, 1 of flags and 2 of code point. Unlike the FNP groups, a last
    // group that is cut short is still shown, its absent bytes as blanks or clear flags. In CFI,
    // 02D0 is 720 of 1440 units, so the vertical scale is 0.5.
    check_alone({
        {"CPD", field(cpd_id, description), {described}},
        {"with encoding",
         field(cpd_id, description + "6200"),
         {described + "EBCDIC Presentation DBCS "}},
        {"with another",
         field(cpd_id, description + "4100"),
         {described + "Unknown Encoding 4100 "}},
        {"CPC and CPI",
         field(cpc_id, repeated("C1", 8) + "E0 0B 01 40 88") +
             field(cpi_id, repeated("C2", 8) + "40 'xy' C3"),
         {" 1:CPC: Default Character: AAAAAAAA INVALID; UNPRINTABLE; NOT INCREMENTED; Group Len 11"
          " Space Char Section 01 Space Code Point 40 ID Sort; VARIABLE SPACING; ",
          " CPI:   #    NAME  CODE-POINT    ATTRIBUTES",
          "       1  BBBBBBBB   7879   xy       VALID; UNPRINTABLE; INCREMENTED; ",
          "       2  C             VALID; PRINTABLE; INCREMENTED;   "}},
        {"CFI",
         field(cfi_id, "'CHARSET1' 'CODEPAGE' 02D0 05A0 00000000 41 0000"),
         {" CFI:  Code Page   Character Set   Font Section Hor Scale Vert Scale",
          "       CODEPAGE    CHARSET1         41          1.0000 in     0.5000 in  "}},
    });
}

}  // namespace
}  // namespace kelvoran::testing
