// Pages, includes, links, maps, form definitions and page definitions.
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

TEST(Page, Descriptors) {
    // Sizes are divided by the units per ten inches and cut, not rounded: 10000 / 2400 * 10 gives
    // 41.66, and 158400 / 14400 * 10 gives 110.00. Three-byte offsets are signed, so FFFFF6 reads
    // -10. The first byte of a rotation counts steps of two degrees: 5A is 90 and is listed as
    // 180, 87 is 135 and is listed as 270.
    check_alone({
        {"PGD",
         field(pgd_id, "0000 0960 3840 002710 026AC0"),
         {" 1:PGD: X Units 2400 Y Units 14400 X Size 10000 Y Size 158400 Page Size: 41.66 "
          "110.00 "}},
        {"OBP",
         field(obp_id, "0000 000001 FFFFF6 00002D00 00 000003 000004 5A008700 01"),
         {" 1:OBP: X,Y OA Offset: 1 -10 X,Y OA rotation: 000/090 X,Y OC Offset: 3 4"
          " X,Y OC rotation: 180/270 Ref. coordinate system: Page or Overlay "}},
        {"PFC",
         field(pfc_id, "00 000000 037801"),
         {"          1: PRESENTATION FIDELITY CONTROL : Reset & apply  Font Fidelity: Stop on "
          "missing font  "}},
    });
}

TEST(Page, ObjectAreaUsesTheUnitsAndSizesLastMet) {
    // Triplet 4B holds units of 240 and 2400, triplet 4C sizes of 2040 and 120. The empty OBD that
    // follows has to take both from here: 2040 / 240 * 10 is 85.00 and 120 / 2400 * 10 is 0.50.
    const std::string earlier = field(tle_id, "08 4B 0000 00F0 0960  09 4C 02 0007F8 000078");
    const Lines body = analyse(earlier + field(obd_id), "NOWARN").body();
    EXPECT_EQ(body.back(), " Object Area X: 85.00 Y: 0.50 ");
}

// The X units are 2400 but the Y units are 0000, so the Y size cannot be divided out. The error
// quotes the data in hex, and the NOP behind it must still be listed as field 2. The OBD brings no
// units and none came before it, which counts as zero units too.
TEST(Page, ZeroUnitsAreOneErrorAndTheAnalysisGoesOn) {
    const std::string data = "000009600000000001000002";
    const std::string next = field(nop_id, "C1");
    check_alone({
        {"PGD",
         field(pgd_id, data) + next,
         {error_line("UNABLE TO CONTINUE PGD PROCESSING: " + data), " 1:PGD: ", " 2:NOP:A "}},
        {"MDD",
         field(mdd_id, data + "00 036801") + next,
         {error_line("UNABLE TO CONTINUE MDD PROCESSING: " + data + "00036801"),
          " 1:MDD: ", " 2:NOP:A "}},
        {"OBD",
         field(obd_id, "0001") + next,
         {"      1:OBD:", "UNABLE TO CONTINUE OBD PROCESSING:   0001",
          " UNABLE TO CONTINUE OBD PROCESSING: ", " 2:NOP:A "}},
    });
    // Neither field has data, so both lack units. The total must rise by one per field, not by one
    // per value that could not be worked out.
    EXPECT_TRUE(analyse(field(obd_id) + field(pgd_id)).shows("ERRORS=        2;"));
}

TEST(Include, ObjectsPagesAndLinks) {
    // A content origin of FFFFFF stands for the object's own value, while 000100 is a plain 256.
    // In the LLE the two-byte length counts itself and the type, so 0006 03 covers triplet 034301.
    // The last group has length 0000, which would not move the walk on, so it has to end the field
    // there.
    check_alone({
        {"IOB",
         field(iob_id, "'OBJECT01' 00 FB FFFF9C 0003E8 00002D00 FFFFFF 000100 00 030400"),
         {" 1:IOB:OBJECT01 IOCA X,Y Offset: -100 1,000 X,Y orientation: 000/090"
          " X,Y Content Origin: Use Object X 256 Text (I/B) LND coordinates ",
          "          Mapping Option: Position  "}},
        {"IPG",
         field(ipg_id, "'PAGE0001'" + zeros(8) + "80 034301"),
         {"          1:IPG:PAGE0001 External     Descriptor Position: 01  "}},
        {"LLE",
         field(lle_id, "02 00 0003 01 0006 03 034301 0003 09 0000 02") + field(nop_id, "C1"),
         {"      1:LLE: Annotation", blanks(10) + "AttributeTarget     Descriptor Position: 01",
          " Unknown link specification ", " 2:NOP:A "}},
    });
}

TEST(Maps, Tables) {
    // A cut last entry is treated differently by these tables. An MSU entry takes 10 bytes, so the
    // 7 bytes of 'partial' are dropped. The second MPS group has 10 of its 12 bytes and is still
    // listed, with the name as far as it goes. An MMO whose group length is 0 does not even get
    // its title.
    check_alone({
        {"MSU",
         field(msu_id, "'SUPPRES1' 00 07 'partial'"),
         {"      1:MSU: NAME    SUPPRESSION_ID", blanks(12) + "SUPPRES1     7  "}},
        {"MPS",
         field(mps_id, "0C000000 00000000 'SEGMENT1' 00000000 'SEGMEN'"),
         {"      1:MPS:  #   NAME", "      0   SEGMENT1", "      1   SEGMEN  "}},
        {"MMO",
         field(mmo_id, "0C000000 01800000 'OVERLAY1' 02000000 'OVERLAY2'"),
         {"      1:MMO: OVERLAY_ID:     1 NAME: OVERLAY1 RASTER OVERLAY; ",
          "      OVERLAY_ID:     2 NAME: OVERLAY2 CODED OVERLAY;   "}},
        {"MMO without a group", field(mmo_id, zeros(15)), {"  "}},
        {"MCC",
         field(mcc_id, "0001 0005 00 03"),
         {"      1:MCC: START-COPY STOP-COPY MMC_ID", "          1         5          3   "}},
    });
}

TEST(Maps, CodedFonts) {
    const std::string table = "      1:MCF:FONT_ID CODED_FONT CODE_PAGE CHAR_SET ROTATION";
    // A code page name that starts with FFFF is listed as blank. The group length tells whether a
    // rotation is there: 4 bytes, three names of 8 and 2 bytes of rotation make 1E (30), and 1C
    // (28) stops before the rotation.
    const std::string names = repeated("C1", 8) + "FFFF" + zeros(6) + repeated("C3", 8);
    const std::string group = "         ----------------Repeating Group----------------";
    check_alone({
        {"with rotation",
         field(mcf1_id, "1E 000000 C8 000000" + names + "2D00"),
         {table, "      200    AAAAAAAA       CCCCCCCC    090  "}},
        {"without",
         field(mcf1_id, "1C 000000 01 000000" + names),
         {table, "        1    AAAAAAAA       CCCCCCCC      "}},
        {"group length 0", field(mcf1_id, "00 000000 01"), {table + "  "}},
        {"by global ids",
         field(mcf2_id, "000E 0C 02 84 00 0103 01F4 0115 0090") + field(gad_id, "3800"),
         {"      1:MCF: Type 2", group,
          "     Fully Qualified Name: Coded Font Name (GRID) GCSGID: 0103 GPGID: 01F4 FGID: 0115 "
          "width: 0090",
          blanks(15) + "(Hex) 010301F401150090  ",
          "      2:GAD: Set Character Set   0(   259      277  )  "}},
    });
    // Neither group carries a local id, so both describe font 0. The second must replace the first
    // completely: GAD order 38 00 has to show ids 0103 and 0115 as 259 and 277, not the name X1
    // left from the first group.
    const std::string named_then_by_ids =
        "0008 06 02 8E 00 E7F1 000E 0C 02 84 00 0103 01F4 0115 0090";
    EXPECT_EQ(analyse(field(mcf2_id, named_then_by_ids) + field(gad_id, "3800")).body().back(),
              "      2:GAD: Set Character Set   0(   259      277  )  ");
    // The group claims 9 bytes where 8 are present, so one byte too many is enough for the
    // warning.
    EXPECT_EQ(analyse(field(mcf2_id, "0009" + zeros(6))).body().back(),
              warning_line("'Invalid MCF2 Repeating Group Length'              9 ") + "  ");
}

TEST(Medium, Descriptors) {
    // The Y size 013560 is 79200 and needs its third byte: 79200 / 14400 * 10 is 55.00. Sizes
    // 000000 and FFFFFF are words rather than numbers, so zero units must cause no error with
    // them. In the short field the single byte 01 is not a whole size and is left out.
    check_alone({
        {"sizes of 24 bits",
         field(mdd_id, "0000 3840 3840 002FD0 013560 00 036801"),
         {" 1:MDD: Landscape Unit Base: 10 in X, Y L-Units: 14400 14400 X, Y size: 8.50 55.00 "}},
        {"no size, so no need of units",
         field(mdd_id, "0100 0000 0000 000000 FFFFFF"),
         {" 1:MDD: Unit Base: 10 cm X, Y L-Units: 0 0 X, Y size: X size unspecified Y size "
          "presentation default "}},
        {"short",
         field(mdd_id, "0000 0960 0960 01"),
         {" 1:MDD: Unit Base: 10 in X, Y L-Units: 2400 2400 "}},
        {"MFC",
         field(mfc_id, "80 0000 02"),
         {" 1: MEDIUM FINISHING CONTROL : Activate All Documents "}},
    });
}

TEST(Medium, Modifications) {
    // After the two-byte id the data is read as pairs of keyword and value, so FC02 is 2-up and
    // FC09 an n-up error. A keyword that ends the field without its value, such as E1, is listed
    // with value 0.
    check_alone({
        {"choices",
         field(mmc_id, "05 00 F402 FC02 F802 FC09"),
         {" 1:MMC: ID: 5 NORMAL DUPLEX 2-up ERROR#MMC 2 ERROR#n-up 9 "}},
        {"others",
         field(mmc_id, "01 00 A100 F207 7705 E1"),
         {" 1:MMC: ID: 1 PERF OVERLAY_ID 7 UNKNOWN#MMC77# MEDIA SOURCE 0 "}},
        {"full line",
         field(mmc_id, "01 00 FC01 FC02 FC03 FC04 A200"),
         {"      1:MMC: ID:    1  1-up 2-up 3-up", " 4-up CUT "},
         "LL(53)"},
    });
}

TEST(Medium, PagePositions) {
    const std::string origin =
        blanks(15) + "X,Y Page Origin Position:    100   -200 Page Orientation: 090";
    // These 8 bytes are X 100, Y -200 and rotation 090. With the length byte and the side byte
    // they make a group of 0A (10), and flags and PMC id bring it to 0C (12). Side byte 31 splits
    // into partition 3 and side 1, the back. A group of length 0 is still listed once, and then
    // the walk stops.
    const std::string position = "000064 FFFF38 2D00";
    check_alone({
        {"format 1",
         field(pgp1_id, "000064 FFFF38"),
         {" 1:PGP:X,Y Page Origin Position: 100 -200 "}},
        {"format 2",
         field(pgp2_id, "01 0A" + position + "01 0C" + position + "31 A0 03"),
         {"      1:PGP:", origin + " Back/Default N-up back", origin + " N-up, partition 3, back",
          blanks(15) + " Don't present data in partition Present overlays in partition"
                       " Overlays offset to partition origin View page PMCid     3   "}},
        {"group length 0",
         field(pgp2_id, "01 00" + position + "77"),
         {"      1:PGP:", origin + " Unknown side  "}},
    });
}

TEST(PageDefinition, ConditionalProcessing) {
    // Both groups are 22 bytes long, the 0016 in the header, while the count 7FFF promises 32767
    // of them, so the data has to end the loop. Codes 05, 09 and 08 in the second group have no
    // name and appear as numbers, and its string 20FF is shown in hex.
    const std::string groups =
        "81 01 'MEDIUM01' 04 'DATAMAP1' 01 'AB'  05 09 'MEDIUM02' 00 'DATAMAP2' 08 20FF";
    check_alone(
        {{"more groups promised than present",
          record(field(ccp_id, "0001 0002 80 00 7FFF 0016 0002" + groups)),
          {" CCP: ID   NEXT SUBPAGE GROUP   GROUP  STRING",
           "           CCP   FLAGS  COUNT   LENGTH LENGTH",
           "      1      2   80    32767       22      2 ",
           "       TIMING     MEDIUM    MEDIUM     DATA     DATA     COMPARISON",
           "                MAP ACTION MAP NAME MAP ACTION MAP NAME  OPR STRING",
           "     Aft Line   Cur ejct  MEDIUM01  Use Next  DATAMAP1  EQ    AB" + blanks(178),
           "         5          9     MEDIUM02  Ignore    DATAMAP2    8   20FF" + blanks(178)},
          "RECORD"}});
}

TEST(PageDefinition, LineDescriptors) {
    const std::string rest =
        "00002D00 01 02 0003 0004 0005 'TOKEN001' 00 00000006 0007 FF02 0008 09 000A";
    const std::string columns =
        " 000/090 |  1/     2     3     4     5|TOKEN001     6     7 FF02 |    8     9   10|";
    // The second descriptor differs in its flags, has the negative offset FFEC (-20) and adds
    // triplet 6C, whose 11 (17) bytes become a segment line of their own.
    const std::string input =
        record(field(lnd_id, "8004 0064 0014" + rest)) +
        record(field(lnd_id, "0001 0064 FFEC" + rest + "11 6C 5F 'SEGMENT1' 000001 000002")) +
        record(field(lnc_id)) + record(field(lnd_id));
    const Lines body = analyse(input, "RECORD NOWARN").body();
    // Eight heading lines, three lines for two descriptors, one more, the eight heading lines
    // again and the last descriptor make 21. The check is fatal because the lines below index into
    // the body.
    ASSERT_EQ(body.size(), 21);
    EXPECT_EQ(body[5],
              "  Rb     +    Relative Baseline Position  **     *    Reserved" + blanks(18));
    EXPECT_EQ(body[8], "      1:    1    100    +20" + columns + "K            +    ");
    EXPECT_EQ(body[9], "      2:    2    100    -20" + columns + "               *");
    EXPECT_EQ(body[10], blanks(65) + "Segment SEGMENT1 X Offset:       1 Y Offset:       2  ");
    // A count field starts the table again.
    EXPECT_EQ(body[12], body[0]);
    // Field numbers run on to 4, but the descriptor number must be back at 1.
    EXPECT_EQ(body[20].substr(0, 13), "      4:    1");
}

}  // namespace
}  // namespace kelvoran::testing
