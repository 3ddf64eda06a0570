/*
 * Checks how text descriptors and text controls are listed, by building fields from hex and
 * comparing the analyser's output with literal lines. The tests move from single values to the
 * walk through a field: where a chain of controls starts and ends, how the walk recovers from bad
 * lengths, and how output is packed into short lines. The last two follow state that outlives a
 * field, namely the font map, which a new page clears, and the counts that go into the final
 * report.
 */
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

TEST(Text, Descriptors) {
    // Format 1 holds two-byte sizes and format 2 three-byte ones, as 01DE20 (122,400) shows. A
    // unit base of 0001 is reported as unknown.
    check_alone({
        {"format 1",
         field(ptd1_id, "0000 00F0 00F0 2FD0 3DE0"),
         {" 1:PTD: X,Y Unit Base 10 in X,Y Units/Base: 0240 0240 X,Y Text Block Size: 12,240 "
          "15,840 "}},
        {"format 2",
         field(ptd2_id, "0001 3840 3840 01DE20 004000"),
         {" 1:PTD: unknown Unit Base X,Y Units/Base: 14400 14400 X,Y Text Block Size: 122,400 "
          "16,384 "}},
    });
}

TEST(Text, Controls) {
    const std::string sizes = "00000000 08080808";
    // The escape 2BD3 goes before the controls. A length counts itself and the type, and an even
    // type such as D8 ends the chain. Positions like AMB FFFF are unsigned, moves like RMB FFFE
    // are signed. Direction 01 turns SIA 000A into -10. Bytes that are not there count as 0, as in
    // the second number of DIR, and TRN prints the text it has although its length claims 7 bytes.
    check_items(
        ptx_id, "2BD3", "1::PTX: (escape) ",
        {
            {"04 D3 FFFF", "AMB:    65535"},
            {"04 C7 0064", "AMI:    100"},
            {"02 D8", "(unchained) BLN."},
            {"03 F3 01", "BSU:     1"},
            {"07 E7 FF9C 0002 00", "DBR:   -100      2"},
            {"04 E5 0064", "DIR:    100      0"},
            {"03 F5 02", "ESU:     2"},
            {"05 F9 'a b'", "NOP:>a b<"},
            {"05 73 01 0060", "OVS: 010060"},
            {"04 D5 FFFE", "RMB:     -2"},
            {"04 C9 0002", "RMI:      2"},
            {"08 EF 000A 'a  b'", "RPS:     10      a b"},
            {"04 D1 0028", "SBI:     40"},
            {"03 F1 85", "SCFL:   0 (Unknown )"},
            {"05 C3 0014 00", "SIA:      20"},
            {"05 C3 000A 01", "SIA:     -10"},
            {"05 C3 FFFF 02", "SIA:   65535"},
            {"04 C3 0101", "SIA:    257"},
            {"06 C3 0000 0101", "SIA:      257"},
            {"04 C1 0003", "SIM:      3"},
            {"10 81 0004" + sizes + "01020304",
             "SEC: CMYK C bits=    8  M bits=    8  Y bits=    8  K bits=    8  Value: 01020304"},
            {"0F 81 0008" + sizes + "010203",
             "SEC: CIELAB L bits=    8  a bits=    8  b bits=    8  Value: 010203"},
            {"10 81 0006" + sizes + "0001 32 0A",
             "SEC: Hilight #bits=    8  color#:      1  Coverage  50% Shading  10%"},
            {"0E 81 0040" + sizes + "000E", "SEC: Standard Invalid value: 000E"},
            {"04 81 0002", "SEC: Invalid value: 02"},
            {"05 75 FF01 FF", "STC: Blue Default Precision (X'00')"},
            {"06 F7 5A00 8700", "STO: 180/270"},
            {"04 C5 0009", "SVI:      9"},
            {"06 79 02 01 FFF6", "TBM:  Subscript01           -10"},
            {"05 DB C1C2C3", "TRN:(  3)>ABC<"},
            {"09 DB C1", "TRN:(  7)>A<"},
            {"03 77 0D", "USC:  RMI, AMI, bypass flags enabled"},
        });
}

TEST(Text, RunsAndChains) {
    const std::string unknown = "PTX3-(UNKNOWN PTX TEXT CONTROL):";
    // After a bad length the walk moves on by one byte and tries again. Behind 41 it finds 03 D9
    // 00, a BLN, and behind 00 it finds D9 D8, an unchained one. A 2B at the end, without D3 after
    // it, is ordinary text.
    check({
        {"text around a chain",
         field(ptx_id, "'AB' 2BD3 02D9 02D8 'Q' 2B"),
         {"      1::PTX: text:>AB< (escape)", "(escape) BLN.", "(unchained) BLN.",
          "  text:>Q+<  "}},
        {"unknown control",
         field(ptx_id, "2BD3 'A' 03 D9 00"),
         {warning_line(unknown + "4103D900"), "1::PTX: (escape)", "BLN.  "}},
        {"length 0",
         field(ptx_id, "2BD3 00 D9 D8"),
         {warning_line(unknown), "1::PTX: (escape)", "(unchained) BLN.  "}},
        {"padding of a record is no text",
         record(field(ptx_id, "'A'") + "pad"),
         {"      1::PTX: text:>A<  "},
         "RECORD"},
    });
}

TEST(Text, CompactFillsLines) {
    check({
        {"while they fit",
         field(ptx_id, "2BD3" + repeated("02D9", 4)),
         {"1::PTX:", "(escape) BLN.   BLN.   BLN.", "BLN.  "},
         "COMPACT LL(34)"},
        {"in pieces",
         field(ptx_id, "2BD3 0D F9 '0123456789a'"),
         {"1::PTX:", "(escape) NOP:>0123456789a", "   <  "},
         "COMPACT LL(26)"},
    });
    // No control fits into one column, so this guards against a loop that waits for room.
    EXPECT_EQ(analyse(field(ptx_id, "2BD3 02D8"), "COMPACT LL(1)").status, 0);
}

TEST(Text, FollowsTheFontMapOfItsPage) {
    // Font 3 gets code page T1000850 and font 4 the name X1. Under that code page byte C1 is
    // printed unchanged, and after BPG has dropped the map the same byte is listed as A.
    const std::string map =
        field(mcf2_id, "001E 04240503 0C028500 E3F1F0F0F0F8F5F0 0C028600 C3F1C3F1C3F1C3F1"
                       "000C 04240504 06028E00 E7F1");
    const std::string text = field(ptx_id, "2BD3 03F103 03DB C1 03F104");
    const Lines body = analyse(map + text + field(bpg_id) + text, "NOWARN").body();
    EXPECT_EQ(Lines(body.end() - 7, body.end()),
              (Lines{"2::PTX: (escape) SCFL:   3 (T1000850 C1C1C1C1)", "TRN:(  1)>\xC1<",
                     "SCFL:   4 (X1      )  ",
                     " 3: BEGIN PAGE : ", "   4::PTX: (escape) SCFL:   3 (Unknown )",
                     "   TRN:(  1)>A<", "   SCFL:   4 (Unknown )  "}));
}

TEST(Text, IsCountedForTheReport) {
    // The controls take six bytes (2BD3, 02D9 and 04DA) and the text three, 'a' and the two inside
    // TRN, hence 6 / 3 = 2.0000.
    EXPECT_TRUE(
        analyse(field(ptx_id, "'a' 2BD3 02D9 04DA C1C2"), "LOG")
            .shows(
                "\n               2             1   BLN  BEGIN LINE (LT. SBI+SIM)"
                "\n               2             1   ESC  ESCAPE (CONTROL SEQUENCE INTRODUCER)"
                "\n               2             1   TRN  TRANSPARENT DATA. Text bytes:           3"
                "\r\n\n     Average Complexity (control bytes/text)   2.0000\nERRORS"));
}

}  // namespace
}  // namespace kelvoran::testing
