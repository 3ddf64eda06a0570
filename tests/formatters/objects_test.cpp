// Images, bar codes and colour tables.
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

TEST(IoImage, Elements) {
    // Sizes are worked out from the resolution: 2550 pels at 3000 in ten inches make 8.5 inches.
    // With a resolution of 0 the size prints as it stands, 5.000. The component size FF is signed
    // and shows -1, and an IDE element of length 02 is too short for its sizes and says so.
    check_alone({
        {"descriptor",
         field(idd_id, "02 0960 0960 0064 00C8 F604 0000 0008 F702 0177 E0"),
         {"      1:IDD: Unit Base: 10 cm X, Y resolution:  2400  2400 X, Y size:   100   200",
          " Foreground Bilevel image color: Black Function set category, ID: 01unknown Unknown "
          "SDF: E0 "}},
        {"segment",
         field(ipd_id,
               "7004 01020304 9409 00 0BB8 0BB8 09F6 0CE4 9409 01 0000 0064 0005 0005"
               "9503 82 03 01 9502 02 09 9701 0A 9B08 80 01 000000 0808FF 9B02 00 02 9300 7100"),
         {"      1:IPD:", "     Segment name: 01020304",
          "     Unit Base: 10 in H,V resolution:   3000  3000 H,V size:   2550  3300    8.500in    "
          "11.000in ",
          "     Unit Base: 10 cm H,V resolution:      0   100 H,V size:      5     5"
          "    5.000 point-to-point     0.500 point-to-point ",
          "     G4 MMR Bottom-to-Top Reversed bit order",
          "    unknown compression unknown recording", "     Lookup table: 0A",
          "     Subtractive RGB SIZE1              8 SIZE2              8 SIZE3             -1",
          "     Additive gray Invalid IDE length", "     End image content", "     End segment  "}},
    });
    // After an unknown byte the reading goes on with the very next one, which is why the End
    // segment is still found. The status is 8 even under NOWARN.
    const Outcome unknown = analyse(field(ipd_id, "99 7100"), "NOWARN");
    EXPECT_EQ(unknown.body(),
              (Lines{"      1:IPD:", "     unknown image order ", "     End segment  "}));
    EXPECT_EQ(unknown.status, 8);
}

TEST(IoImage, DataRunsOnThroughFieldsOfAnyLength) {
    // The length of 5 is less than the 8 it has to count for the field's own header, so the field
    // has no data and the 7100 behind it is not read.
    const std::string negative_length = unhex("5A 0005 D3EEFB 00 0000 7100");
    const std::string none = "     image data length:     0  ";
    // The data announces 4 bytes and gets 1, 2 and 1 of them from the first, fourth and fifth
    // field, with the empty fields and the padding adding nothing. The 7100 after the fourth byte
    // is thus an element again. The figure shown for a continuing field is the length of all its
    // data, 3 in the last one.
    check_alone({{"carried",
                  record(field(ipd_id, "FE92 0004 99")) + record(field(ipd_id) + "pad") +
                      record(negative_length) + record(field(ipd_id, "9999")) +
                      record(field(ipd_id, "99 7100")),
                  {"      1:IPD:", "     Image length:      4  ", "      2:IPD:", none,
                   "      3:IPD:", none, "      4:IPD:", "     image data length:     2  ",
                   "      5:IPD:", "     image data length:     3", "     End segment  "},
                  "RECORD"}});
}

TEST(IoImage, ShowsEachElementInTheFieldThatCompletesItWhereverTheCut) {
    // Image data is complete with its header, so its bytes come behind it without a text.
    const Item elements[] = {
        {"7000", "Segment Begin"},
        {"7004 01020304", "Segment name: 01020304"},
        {"9101 FF", "Begin Image Content"},
        {"9409 00 0064 0064 000A 0014", "Unit Base: 10 in H,V resolution:    100   100 H,V size:   "
                                        "  10    20    1.000in     2.000in"},
        {"9503 82 03 01", "G4 MMR Bottom-to-Top Reversed bit order"},
        {"9601 08", "Bits in IDE:   8"},
        {"9701 0A", "Lookup table: 0A"},
        {"9BFF 80 01" + zeros(253), "Subtractive RGB Invalid IDE length"},
        {"FE92 0003", "Image length:      3"},
        {"AA70FE", ""},
        {"9300", "End image content"},
        {"7100", "End segment"},
    };
    std::string stream;
    for (const Item& element : elements) {
        stream += unhex(element.data);
    }
    for (const Split& split : every_split(ipd_id, stream)) {
        Shown expected;
        std::size_t end = 0;
        for (const Item& element : elements) {
            // The last byte of an element is at end - 1, and the field holding it must show the
            // text, since an element is decoded only when it is complete.
            end += unhex(element.data).size();
            if (!element.text.empty()) {
                expected.emplace_back(split.field_of(end - 1), element.text);
            }
        }
        const Outcome outcome = analyse(split.input, "NOWARN");
        Shown shown = shown_by_field(outcome);
        // Lines on continued image data depend on the cut, so they are left out before the
        // comparison.
        std::erase_if(shown,
                      [](const auto& line) { return line.second.starts_with("image data"); });
        EXPECT_EQ(shown, expected) << split.cut;
        EXPECT_EQ(outcome.status, 0) << split.cut;
    }
}

TEST(IoImage, WhatIsCarriedEndsWithItsImage) {
    // Three bytes of an element that needs eleven, so it always has to wait for another field.
    const std::string begun = field(ipd_id, "9409 00");
    const std::string incomplete = "     incomplete image order 940900";
    const std::string next_image = field(idd_id) + field(ipd_id, "7000");
    const std::string described =
        "      2:IDD: Unit Base: 10 in X, Y resolution:     0     0 X, Y size:     0     0  ";
    // A new image discards what the old one still expected, or 7000 would be swallowed as image
    // data and not shown as Segment Begin. An unfinished element is reported at that moment or at
    // the end of the input. In the last case 94 could start a known element, so it is held back
    // until the 71 in the next field rules that out, and reading resumes at the 71.
    check_alone({
        {"image data",
         field(ipd_id, "FE92 0100") + next_image,
         {"      1:IPD:", "     Image length:    256  ", described,
          "      3:IPD:", "     Segment Begin   "}},
        {"an element",
         begun + next_image,
         {"      1:IPD:  ", incomplete, described, "      3:IPD:", "     Segment Begin   "}},
        {"at the end of the file", begun, {"      1:IPD:  ", incomplete}},
        {"no element after all",
         field(ipd_id, "99 94") + field(ipd_id, "7100"),
         {"      1:IPD:", "     unknown image order   ",
          "      2:IPD:", "     unknown image order ", "     End segment  "}},
    });
    // The End of the image object clears the carried bytes too, so the 7000 after it is read as a
    // fresh element.
    const Outcome ended = analyse(field(bim_id) + begun + field(eim_id) + field(ipd_id, "7000"));
    EXPECT_EQ(ended.body().back(), "     Segment Begin   ");
    EXPECT_TRUE(ended.shows(incomplete));
    // An element still open at the end raises the status to 8. With its eight remaining bytes in
    // the next field the status is 0, also when RECEND(1) limits the records.
    EXPECT_EQ(analyse(begun, "NOWARN").status, 8);
    EXPECT_EQ(analyse(begun + field(ipd_id, zeros(8)), "NOWARN RECEND(1)").status, 0);
}

TEST(IoImage, JoinsNothingOnToAFieldThatLacksBytes) {
    // 12 characters are the 9 bytes of header and only 3 of the 11 data bytes that the field's
    // length promises. Since the field itself is broken, its 940900 must not be joined to the 7100
    // in the next one.
    const std::string cut_size = field(ipd_id, "9409" + zeros(9)).substr(0, 12);
    EXPECT_EQ(
        analyse(record(cut_size) + record(field(ipd_id, "7100")), "RECORD NOWARN").body().back(),
        "     End segment  ");
}

// The size is 4 bytes of hex, width before height, in pels. After it come a default cell of 32 by
// 16 pels and the colour 0002, red.
std::string im_image(const std::string& size) {
    return field(iid_id, zeros(14) + "0960 0960" + size + zeros(6) + "0020 0010 0000 0002");
}

TEST(ImImage, Fields) {
    // Positions are unsigned: 8000 is 32768 and not a negative number.
    check_alone({
        {"IID",
         im_image("06C0 0898"),
         {" 1:IID: X,Y PELs/UB: 2400 2400 Size(PELs): 1728 2200 Default Cell Size: 32 16 "
          "Color:Red "}},
        {"ICP",
         field(icp_id, "0001 8000 0003 0004 0005 0006"),
         {" 1:ICP: X,Y Cell Position: 1-32768 X,Y Cell Size: 3 4 X,Y Fill Rectangle: 5 6 "}},
    });
}

TEST(ImImage, StatisticsTakeCelledImagesBackOut) {
    const auto page = [](const std::string& content) {
        return field(bpg_id) + content + field(epg_id);
    };
    const std::string cells =
        field(icp_id, zeros(12)) + field(icp_id, "0000 0000 0040 0008 0064 0000");
    // Image bytes are pels / 8. The plain pages have 80 * 100 / 8 = 1,000 and 80 * 300 / 8 = 3,000
    // bytes, so their average is 2,000. The middle image claims FFFF by FFFF pels, but once cells
    // follow, that size no longer counts and the cells do instead. The repeated cell fills 100 by
    // 8 pels, 100 bytes when expanded.
    const std::string input = page(im_image("0050 0064")) + page(im_image("FFFF FFFF") + cells) +
                              page(im_image("0050 012C"));
    EXPECT_TRUE(analyse(input, "LOG")
                    .shows("\nIM1 Image Statistics                   Image Bytes"
                           "\n  Average non-celled per page:               2,000"
                           "\n  Average celled per page:                      64"
                           "\n  Average repeat celled per page:              100 (expanded)"
                           "\n  Largest non-repeat per page:               3,000"
                           "\n  Largest celled per page:                      64 (expanded)"
                           "\n  Largest repeat celled per page:              100 (expanded)"
                           "\n  Total IM1 bytes:                           4,064"
                           "\n  Total expanded IM1 bytes:                    100\nERRORS"));
    // Each image has 65,535 * 65,535 / 8 = 536,854,528 whole bytes. Ten of them exceed 32 bits, so
    // the total needs a wider type.
    EXPECT_TRUE(analyse(repeated(im_image("FFFF FFFF"), 10), "LOG").shows(" 5,368,545,280\n"));
}

TEST(BarCode, Fields) {
    // The BDD is indented one level more because its object is still open. FF for the width and
    // FFFF for the height mean default, while the font id FF is shown as an ordinary 255.
    check_alone({
        {"BDD, one level in",
         field(bbc_id) +
             field(bdd_id, "0000 05A0 05A0 0064 00C8 0000 04 01 FF 0008 FF FFFF 01 0003"),
         {" 1: BEGIN BAR CODE OBJECT : ",
          "            2:BDD: 10 in, X,Y Units   1,440  1,440 Presentation Space X    100 Y    200",
          blanks(21) + "Unknown Bar Code Width default Height default Ratio      3",
          blanks(21) + " Modifier 01 Multiplier   1 Font ID 255 Color Black  "}},
        {"BDA",
         field(bda_id, "40 0000 03E8 '12'"),
         {"         1:: Print HRI, HRI above, Symbol Position X:     0 Y: 1,000",
          blanks(19) + "Data: 12 (Hex): 3132  "}},
    });
    // Long data is cut to 1,018 characters, and the hex part that follows short data is absent.
    EXPECT_EQ(analyse(field(bda_id, zeros(5) + repeated("'x'", 2000))).body().back(),
              blanks(19) + "Data: " + repeated("x", 1018) + "  ");
}

TEST(ColorTable, Parameters) {
    const std::string unknown = "    unknown self-defining parameter  ";
    // Each parameter starts with its length, counting that byte: 0B is 11 bytes and 0A is 10,
    // which leads from one to the next. A length of 0 leads nowhere, so the rest is reported once
    // as unknown and the walk ends.
    check_alone({
        {"both kinds",
         field(cat_id, "40 00 07 0B 01 00 01 0003E8 080808 03 0A 02 80 03 000001 010203"),
         {"      1:CAT: Reset LCT Local ID: 07",
          "    Element List: RGB Starting index for load 1000 Size-1   8 Size-2   8 Size-3   8 "
          "Bytes/element   3",
          "    Bit Generator: Subtractive  Reserved format code Starting index for load            "
          "  1"
          " Size-1   1 Size-2   2 Size-3   3  "}},
        {"length 0",
         field(cat_id, "00 40 01 00 05 000000"),
         {"      1:CAT: Do not reset LCT Local ID: 01", unknown}},
    });
}

}  // namespace
}  // namespace kelvoran::testing
