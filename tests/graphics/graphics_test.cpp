/*
 * Checks the listing of graphics descriptors and drawing orders, each test feeding hex fields to
 * the analyser and comparing literal lines. The first groups cover how one order is decoded: its
 * length form, signs, scaling and missing bytes. Later groups cover the walk over orders, which
 * carries state from field to field: the coordinate type set by a descriptor, the bytes still to
 * skip of an unfinished order, and an order split at a field border. A descriptor between two GAD
 * fields resets the unfinished order.
 */
#include <iomanip>
#include <sstream>

#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

// Also used for its length: a label with another one-digit field number is just as wide.
const std::string first = "      1:GAD:";

void check_orders(std::initializer_list<Item> items) {
    check_items(gad_id, "", first, items);
}

std::string order_under_type(const std::string& type, const std::string& order) {
    // A descriptor with instruction F6 sets the coordinate type before the order is read, so the
    // order is field 2. Its text must fit on the last line, since the rest of the listing is
    // ignored.
    const std::string line =
        analyse(field(gdd_id, "F603 0000" + type) + field(gad_id, order)).body().back();
    // Cuts off the label in front and the two blanks that end the listing.
    return line.substr(first.size(), line.size() - first.size() - 2);
}

TEST(GraphicsDescriptor, Instructions) {
    check_items(gdd_id, "", "      1:GDD:",
                {
                    {"F707 B0 0000 02 01 0000",
                     " Drawing Order Subset:  Subset Type: B0 Subset Level: 02 Subset Version: 01"},
                    {"2108 02 0003 80 01020304",
                     " Set Current Defaults: Character Attributes Mask=0003 Set Values 01020304"},
                    {"22", " Unknown GDD parameter "},
                });
    const std::string picture = "      1:GDD: Set Picture Descriptor: ";
    // After the units and one unlisted value, the limits are stored as left, right, bottom, top
    // but listed as left, top, right, bottom. In the first case 8000, 0064, FF9C, 0000 are -32768,
    // 100, -100 and 0. In the second the low byte comes first, so 40420F00 is 1,000,000 and
    // FBFFFFFF is -5.
    check_alone({
        {"2 bytes",
         field(gdd_id, "F612 40 00 04 00 05A0 05A0 0000 8000 0064 FF9C 0000"),
         {picture +
              " 2-D presentation space, Absolute dimension (L-units), 2-byte, high first, 10 in,",
          "     X Units  1,440.00000 Y Units  1,440.00000 X,Y Left Top -32,768.00000      +0.00000"
          " X,Y Right Bot    +100.00000    -100.00000  "}},
        {"4 bytes",
         field(gdd_id,
               "F620 A0 00 05 01 01000000 02000000 00000000 03000000 40420F00 FBFFFFFF 06000000"),
         {picture + " No absolute picture dimensions, Device resolution, 4-byte, low first, 10 cm,",
          "     X Units      1.00000 Y Units      2.00000 X,Y Left Top      +3.00000      +6.00000"
          " X,Y Right Bot +1,000,000.00000      -5.00000  "}},
    });
}

TEST(Orders, Undecoded) {
    // The walk needs the right length form for an order even when little of it is decoded. 00 is a
    // single byte, 48 02 a code and its value, 04 02 0102 has a length byte, and FE 01 0003 has a
    // qualifier and a two-byte length.
    check_orders({
        {"00", " NOP "},
        {"02", " Unknown Drawing Order "},
        {"3E 00", " End Prolog: (not AFP)"},
        {"48 02", " Set Pattern Set LCID 02"},
        {"04 02 0102", " Segment Characteristics CHID 01"},
        {"66 04 00010203", " Set Extended Color 0001"},
        {"54 00", " Set Individual Attribute: (not AFP) "},
        {"E0 02 1234", " Set Pattern Reference Point: (not AFP)1234"},
        {"D2 02 1234", " Begin Element: (not AFP) 1234"},
        {"FE 01 0003 AABBCC", " Extension Order: Qualifier 01 AABBCC"},
    });
}

TEST(Orders, AttributesAndSegments) {
    // Line width 0180 is printed as the whole number 384. Set 85 is listed as 0 and unknown. The
    // two segment orders have opposite flags, so both wordings of visibility, chaining, prolog and
    // appending are seen.
    check_orders({
        {"18 09", " Set Line Type  Unknown Line Type"},
        {"1A 00", " Set Line End  Current Default"},
        {"5B 03", " Set Line Join (not AFP) Mitre"},
        {"09 40", " Set Pattern Symbol  Blank"},
        {"69 05", " Set Marker Symbol  Six-point star"},
        {"11 02 0180", " Set Fractional Line Width:            384"},
        {"38 85", " Set Character Set   0(Unknown )"},
        {"B2 0A 00 03 00000000 01020304", " Set Process Color Unknown Color Space  ColSize1:  1 "
                                          "ColSize2:  2 ColSize3:  3 ColSize4:  4 Color Value:  "},
        {"68 40", " Begin Area: Draw Boundary Lines"},
        {"27 04 80 28 0102",
         " Set Viewing Window (not AFP) Replace current X Left Limit Y Bottom Limit 0102"},
        {"70 08 00000001 FF 96 0020", " Segment name: (not AFP)00000001 segment length:    32 "
                                      "Invisible, Propogate invisible, Pickable,"
                                      " Propogate Pickable, Hilight, Propogate Hilight, Dynamic, "
                                      "Fast Chaining, Unchained, Prolog, Append segment"},
        {"70 08 00000002 00 04 0000", " Segment name: (not AFP)00000002 segment length:     0 "
                                      "Visible, Chained, No prolog, New segment"},
    });
}

TEST(Orders, Geometry) {
    // A declared length that does not fit whole points is reported as invalid: 5 bytes of one-byte
    // offsets make two points and leave one over. Data that merely ends early is not, so order 81
    // with length 0C lists its one whole point. Missing bytes of a number count as 0: fraction 01
    // reads as 0100, or 256. Multiplier 0280 is printed as its two bytes, 2.128. Angles drop their
    // fraction and are brought into one turn: FFA60000 is -90 and becomes 270.00, 01680000 is 360
    // and becomes 0.00.
    check_orders({
        {"21 04 0064 8000", " Set Current Position Xg, Yg:   100.0000,-32768.0000"},
        {"35 04 000A 0014", " Set Character Shear Hx, Hy:    10.0000,   20.0000"},
        {"77 04 0001 0002", " Set Marker Cell CellX, CellY:     1.0000,    2.0000"},
        {"22 08 0001 0002 0003 FFFC", " Set Arc Parameters Xg, Yg:              1,             2 "
                                      "Xg, Yg:              3,            -4"},
        {"33 04 000A 000C", " Set Character Cell Width, Height:             10,            12"},
        {"03 05 0001 0002 01", " Set Character Cell Width, Height:              1,             2 "
                               "Width, Height Fraction:            256,             0"},
        {"82 03 0001 00", " Marker @ Current Position:  Invalid length "},
        {"81 0C 0001 0002 0003 00", " Line @ Current Position:  X 1:    1.0000 Y 1:    2.0000"},
        {"A1 06 0102 03", " Relative Line @ Current Position:  X 1:  1 Y 1:  2"},
        {"C1 08 0064 00C8 0001 0002",
         " Line: Xg, Yg:   100.0000,   200.0000 X 1:    1.0000 Y 1:    2.0000"},
        {"C2 04 0064 00C8", " Marker: Xg, Yg:   100.0000 ,  200.0000"},
        {"A1 05 05FE 800A 01",
         " Relative Line @ Current Position:  Invalid length  X 1:  5 Y 1: -2 X 2:-128 Y 2: 10"},
        {"E1 06 0001 FFFE 0304", " Relative Line: Xg, Yg:     1,   -2 X 1:  3 Y 1:  4"},
        {"E1 02 0001", " Relative Line: Xg, Yg:     1,    0 Invalid length "},
        {"80 08 0000 0001 0002 FFFF",
         " Box @ Current Position: Diagonal Corner Xg, Yg:     1.0000,     2.0000  Haxis: 65535"},
        {"C0 0E 0000 0001 0002 0003 0004 0005 0006",
         " Box: First Corner Xg, Yg:     1.0000,     2.0000 Diagonal Corner Xg, Yg:     3.0000,    "
         " 4.0000 Haxis:     5 Vaxis:     6"},
        {"86 06 0001 0002 0280",
         " Arc @ Current Position: (not AFP)Xg, Yg:     1.0000,     2.0000  2.128"},
        {"87 02 0100", " Full Arc @ Current Position:  Multiplier:   1.000"},
        {"C6 06 0001 0002 0003", " Arc: (not AFP)Xg, Yg:     1.0000,     2.0000,     3.0000"},
        {"E3 0E 0001 0002 0100 005A8000 FFA60000",
         " Partial Arc: XCent, YCent:     1.0000,    2.0000Mult:   1.000Start/Sweep Angles: "
         "90.00,270.00"},
        {"A3 12 0001 0002 0003 0004 0100 01680000 FFFF8000",
         " Partial Arc: Xg, Yg:     1.0000,    2.0000XCent, YCent:     3.0000,    4.0000Mult:   "
         "1.000Start/Sweep Angles:  0.00, 0.00"},
    });
}

TEST(Orders, StringsAndImages) {
    // The length printed is the declared one, 200 for image data of which two bytes are here, and
    // a Y coordinate that is missing is listed as 0.
    check_orders({
        {"83 02 C1C2", " Character String at Current Position: >AB<"},
        {"C3 02 0001", " Character String: Xg, Yg:     1.0000 ,    0.0000 ><"},
        {"91 06 0100 0280 01E0", " Begin Image at Current Position:  Format:            256 Width: "
                                 "           640 Height:            480"},
        {"D1 0A 0001 0002 0000 0003 0004",
         " Begin Image: Xg, Yg:     1.0000,     2.0000 Format:              0 Width:              "
         "3 Height:              4"},
        {"92 C8 0102", " Image length: 200 0102..."},
    });
    // Image bytes are a sample cut to the room left on the line, so a narrow line shows two of the
    // four bytes or just the dots. The order itself must still be stepped over in full.
    check_alone({
        {"little room",
         field(gad_id, "92 04 01020304"),
         {first + " Image length:   4 0102...  "},
         "LL(41)"},
        {"none",
         field(gad_id, "00 92 04 01020304"),
         {first + " NOP ", " Image length:   4 ...  "},
         "LL(30)"},
    });
}

TEST(Orders, FollowTheCoordinateType) {
    // Coordinates of type 02 are listed as 0.
    EXPECT_EQ(order_under_type("02", "21 04 0064 0064"),
              " Set Current Position Xg, Yg:     0.0000,    0.0000");
    // Type 05 has four-byte coordinates with the low byte first: A0860100 is 000186A0, or 100000,
    // and FEFFFFFF is -2. One point therefore fills the 8 bytes that would be two points
    // otherwise.
    EXPECT_EQ(order_under_type("05", "81 08 A0860100 FEFFFFFF"),
              " Line @ Current Position:  X 1:100000.0000 Y 1:   -2.0000");
    EXPECT_EQ(order_under_type("05", "C7 0A FEFF0000 02000000 0100"),
              " Full Arc: Xg, Yg:    -2.0000,     2.0000 Multiplier:   1.000");
    EXPECT_EQ(order_under_type("05", "C0 0A 0000 01000000 02000000"),
              " Box: First Corner Xg, Yg:     1.0000,     2.0000 Diagonal Corner Xg, Yg:     "
              "2.0000,     0.0000");
    EXPECT_EQ(order_under_type("05", "C3 09 01000000 02000000 C1"),
              " Character String: Xg, Yg:     1.0000 ,    2.0000 >A<");
}

TEST(OrderWalk, WrapsPointListsWithoutAnEmptyLine) {
    const std::string listing =
        analyse(field(gad_id, "A1 08 0101 0202 0303 0404 00"), "LL(80)").listing;
    // The break comes between two points, and the NOP starts its own line with no blank line in
    // between.
    EXPECT_NE(
        listing.find(" X 1:  1 Y 1:  1\n X 2:  2 Y 2:  2 X 3:  3 Y 3:  3 X 4:  4 Y 4:  4\n NOP "),
        std::string::npos);
    // One hundred points of two bytes check that a three-digit number widens its column instead of
    // being cut.
    EXPECT_TRUE(
        analyse(field(gad_id, "A1 C8" + zeros(200)), "LL(132)").shows(" X100:  0 Y100:  0"));
}

TEST(OrderWalk, WrapsAPointListBeforeItsLineCanLoseAPoint) {
    // Builds the expected text for a run of points at 0,0. Numbers are padded to two places, as in
    // the listing.
    const auto points = [](int number, int last) {
        std::ostringstream text;
        for (; number <= last; ++number) {
            text << " X" << std::setw(2) << number << ":    0.0000 Y" << std::setw(2) << number
                 << ":    0.0000";
        }
        return text.str();
    };
    // F8 is 248 bytes, or 62 points of four bytes. The line must break after point 32, with 33 to
    // 62 complete on the next. In the second case the length is 3, so the point takes its fourth
    // byte from the 00 that follows, and that 00 is still listed as a NOP.
    check_alone({
        {"62 points",
         field(gad_id, "81 F8" + zeros(248)),
         {first + " Line @ Current Position: " + points(1, 32), points(33, 62) + "  "}},
        {"the last one reads on into the next order",
         field(gad_id, "81 03 000000 00"),
         {first + " Line @ Current Position:  Invalid length " + points(1, 1), " NOP   "}},
    });
}

TEST(OrderWalk, SkipsTheRestOfAnOrderInTheFieldsThatFollow) {
    // The comment declares 10 bytes and has 2, so 8 are left to skip. The next field takes 5, the
    // empty one none, and the last gives 3 before its 00 is read as an order. In the last case
    // EA60 is 60000: fields of 30000 and 30001 zeros leave one byte over, the NOP.
    const std::string cut = field(gad_id, "01 0A 0102");
    check_alone({
        {"over three fields",
         cut + field(gad_id, "0102030405") + field(gad_id) + field(gad_id, "010203 00"),
         {first + " Comment: 0102  ", " 2:GAD: ", " 3:GAD: ", "      4:GAD: NOP   "}},
        {"a descriptor cancels it",
         cut + field(gdd_id) + field(gad_id, "00"),
         {first + " Comment: 0102  ", " 2:GDD: ", "      3:GAD: NOP   "}},
        {"also before its length",
         field(gad_id, "01") + field(gdd_id) + field(gad_id, "00"),
         {first + " Comment:   ", " 2:GDD: ", "      3:GAD: NOP   "}},
        {"more than a field can hold",
         field(gad_id, "FE 01 EA60") + field(gad_id, zeros(30'000)) + field(gad_id, zeros(30'001)),
         {first + " Extension Order: Qualifier 01   ", " 2:GAD: ", "      3:GAD: NOP   "}},
    });
}

TEST(OrderWalk, ListsEachOrderInTheFieldWhereItBeginsWhereverTheCut) {
    // The list mixes the length forms, so a cut can fall behind a code, inside a length or inside
    // data. The length 0102 needs both its bytes, and its data consists of 21, itself an order
    // code, so a wrong skip would show up as extra orders.
    const Item orders[] = {
        {"21 04 0064 0064", "Set Current Position"},
        {"0A 07", "Set Color"},
        {"00", "NOP"},
        {"FE 01 0102" + repeated("21", 0x102), "Extension Order"},
        {"E1 06 0001 0002 0304", "Relative Line"},
        {"60 00", "End Area"},
        {"38 05", "Set Character Set"},
    };
    std::string stream;
    for (const Item& order : orders) {
        stream += unhex(order.data);
    }
    for (const Split& split : every_split(gad_id, stream)) {
        SCOPED_TRACE(split.cut);
        const Outcome outcome = analyse(split.input, "NOWARN");
        const Shown shown = shown_by_field(outcome);
        // Fatal, because the loop below pairs orders and results by index.
        ASSERT_EQ(shown.size(), std::size(orders));
        std::size_t offset = 0;
        for (std::size_t at = 0; at < shown.size(); ++at) {
            // The offset is where the order starts in the uncut stream, so the order has to appear
            // under the field holding its first byte, even if the rest lies in a later one.
            EXPECT_EQ(shown[at].first, split.field_of(offset));
            EXPECT_TRUE(shown[at].second.starts_with(orders[at].text)) << shown[at].second;
            offset += unhex(orders[at].data).size();
        }
        // An order joined across a border must be complete before its length is judged.
        EXPECT_FALSE(outcome.shows("Invalid length"));
    }
}

TEST(OrderWalk, JoinsNothingOnToAFieldThatLacksBytes) {
    // A field with one data byte is 10 bytes long, so this keeps the code 0A and loses 07, while
    // the field still declares both. The 00 in the next record must then be a NOP and not the
    // missing colour.
    const std::string code_alone = field(gad_id, "0A 07").substr(0, 10);
    EXPECT_EQ(
        analyse(record(code_alone) + record(field(gad_id, "00")), "RECORD NOWARN").body().back(),
        "      2:GAD: NOP   ");
}

TEST(OrderWalk, ASplitOrderStillSelectsItsFont) {
    // Font 5 has code page T1000850. The code 38 and its operand 05 are separated by an empty
    // field, yet the string must be read with that font.
    const std::string pc_font = field(mcf2_id, "0012 04240505 0C028500 E3F1F0F0F0F8F5F0");
    EXPECT_TRUE(
        analyse(pc_font + field(gad_id, "38") + field(gad_id) + field(gad_id, "05 83 02 'AB'"))
            .shows(">AB<"));
}

}  // namespace
}  // namespace kelvoran::testing
