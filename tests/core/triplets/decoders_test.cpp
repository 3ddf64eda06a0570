/*
 * Checks the text shown for each kind of triplet, a small item that starts with its length,
 * counting that byte itself, and its id. check_triplets() takes pairs of a triplet in hex and the
 * text expected for it, while check_alone() takes a case name, a complete field and the lines of
 * its report. Quoted parts of the input are characters, the rest is hex. Besides ordinary values
 * the tables hold unknown codes, short lengths and negative numbers, because each decoder has its
 * own way of showing them.
 */
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

const std::string first = "          1:TLE:";

TEST(Triplets, Names) {
    check_triplets({
        {"06 01 0103 01F4", "     Coded Graphic Character Set Global Id: GCSGID 0103 CPGID 01F4"},
        {"06 20 0103 0352",
         "     Font Coded Graphic Character Set Global Id: GCSGID 0103 CPGID 0352"},
    });
    const std::string hex = blanks(15) + "(Hex) ";
    // Length 55 is 85 bytes: 4 of header and 81 of name. The readable name stops after 80
    // characters, but the hex line keeps all 81. Without a name the hex line still appears, with
    // nothing behind its heading.
    check_alone({
        {"long name",
         field(tle_id, "55 02 84 00" + repeated("C1", 81)),
         {first + " Fully Qualified Name: External Name " + repeated("A", 80),
          hex + repeated("C1", 81) + "  "}},
        {"no name",
         field(tle_id, "04 02 77 00"),
         {first + " Fully Qualified Name: Unknown Name Type ", hex + "  "}},
        {"attribute value",
         field(tle_id, "06 36 0000 F4F2"),
         {"      1:TLE:Attribute Value: 42", hex + "F4F2  "}},
    });
}

TEST(Triplets, Classification) {
    const std::string registry = "06 07 2B1200040101";
    // The byte after the four class bytes holds three pairs of bits, read from the left: 01 is no,
    // 10 unknown, 11 yes and 00 reserved. So 54 is 01 01 01 and gives three times no, while 2C is
    // 00 10 11 and gives reserved, unknown and OCD. The second triplet has 17 bytes, too few for a
    // whole object type id, so the length message follows the text.
    check_triplets({
        {"18 10 0001 0000 5400" + registry + "0A" + zeros(7),
         " Time Invariant, Not MO:DCA Container, No OEG, No OCD, PTOCA PT2"},
        {"11 10 0099 0000 2C00" + registry + "0C",
         " Unknown Class, Reserved, Unknown, OCD, Unknown Object Type Invalid triplet length"},
        {"39 10 0040 0000 B000" + zeros(16) + repeated("'t'", 32) + "'l'",
         " Data Object Resource, Unknown, OEG, ReservedObject Type OID: " + zeros(16) +
             " Type: " + repeated("t", 32) + " Level: l"},
        {"05 18 010C00",
         "     MO:DCA Interchange Set: Presentation Document MO:DCA-P IS/2 or MO:DCA-L"},
        {"08 21 06 000000 8000", " Object Function Set Specification:  IO Image IOCA FS10"},
        {"03 43 01", "     Descriptor Position: 01"},
    });
    // Eight of the ten C1 bytes are the name; the other two stand before the first triplet and are
    // not shown. On a Begin Resource, triplet 21 names the kind of resource.
    EXPECT_TRUE(
        analyse(field(br_id, repeated("C1", 10) + "03 21 FB")).shows("AAAAAAAA Page Segment  "));
}

TEST(Triplets, Resources) {
    // A rotation is stored in the first byte as half its degrees: 2D is 45, shown as 090, and the
    // 7F behind it has no effect. A code without a text, such as 0A for positioning, is shown as
    // its hex digits.
    check_triplets({
        {"07 22 10 01020304", "      Extended Resource Local Id:  Image Resource ResLID 01020304"},
        {"04 24 02 C8", "      Resource Local Identifier: Page Overlay ResLID:  C8"},
        {"04 26 2D7F", "      Character Rotation 090"},
        {"03 27 01", " PSEG Positioning: 270"},
        {"03 27 0A", " PSEG Positioning: 0A"},
        {"06 2D 00010000", "     Direct Byte Offset:               65536"},
        {"04 31 00 80", "substitute"},
        {"04 45 00 03", "Media Eject Control: Conditional eject next front partition"},
        {"04 46 01 02",
         "Page Overlay Conditional Processing: Annotation Overlay level              2"},
        {"03 47 01", "Resource Usage Attribute: High"},
    });
}

TEST(Triplets, Fonts) {
    // Height and width are signed 2-byte numbers, so FF9C is -100. The resolution 00F0 is shown in
    // decimal, 0240, although most codes around it stay in hex.
    check_triplets({
        {"06 1D 0000 2D00", "      Text Orientation (6170) 000/090 "},
        {"06 1E 00 010203", "Class:              1Subclass:              2Group:              3"},
        {"14 1F 07 0A 0078 FF9C 44" + zeros(10) + "20",
         "     Font Descriptor Specification: Bold            reserved         Underscored"
         " bitmapped transformed FtHeight   120 FtWidth  -100"},
        {"04 50 6100", "     Encoding Scheme ID: EBCDIC Presentation Single-byte No extensions"},
        {"04 5D 0000", "     Font Horizontal Scale Factor:      00"},
        {"06 84 01 00 00F0",
         " Font Resolution & Technology: Fixed Metric Raster Base 10 in Units/Base:  0240"},
    });
}

TEST(Triplets, ObjectArea) {
    // Signed values may have 3 bytes as well: FFFF38 is 0xC8 below 0x1000000, hence -200. In the
    // colour triplet the four sizes come straight before the value, so 78 is ColSize3 with 120.
    check_triplets({
        {"08 4B 00 01 0960 FFFF",
         "     Object Area Measurement Units: XOABase: inches      YOABase: centimeters"
         " XOAValue:           2400 YOAValue:        -1"},
        {"09 4C 02 FFFF38 000001", "     Object Area Size: SizeType: 02 XOASize:                "
                                   "-200 YOASize:              1"},
        {"0F 4D 00 0003E8 000002 01E240 000004",
         "     Area Definition: X,Y offset: 1,000      2 X,Y extent:123,456      4"},
        {"0F 4E 00 01 00000000 08087800 FF8000",
         "Color Specification: RGB   ColSize1:  8 ColSize2:  8 ColSize3: 120 ColSize4:  0 Color "
         "Value:  FF8000"},
        {"11 6C 01 'OBJECT01' 01E240 000000",
         "unknown object OBJECT01 X Offset: 123,456 Y Offset:       0"},
    });
    // For type DF the usual record number and field abbreviation are missing from the line, so
    // this case compares the whole line.
    check_alone({{"overlay drops the heading",
                  field(tle_id, "11 6C DF 'OVERLAY1' 000064 FFFFFF"),
                  {"    Overlay OVERLAY1 X Offset:     100 Y Offset:      -1  "}}});
}

TEST(Triplets, Indexing) {
    // Some numbers keep at least two digits, so 5 becomes 05 and FFFFFFFF becomes -01, while
    // extents get commas. Each triplet has its own list of object types.
    check_triplets({
        {"06 56 00000005", "     Medium Map Page Number:          05"},
        {"06 57 0012D687", "     Object Byte Extent:   1,234,567"},
        {"06 58 FFFFFFFF", "     Object Structured Field Offset:         -01"},
        {"06 59 7FFFFFFF", "     Object Structured Field Extent: 2,147,483,647"},
        {"08 5A AF 00 0000000C",
         " Object Offset:  Page      Object type, Offset           12 objects "},
        {"08 5E AD 00 00000007", " unknown object type      Object Count:            07"},
        {"0A 80 0000000A 00000001",
         "     Attribute Qualifier:  Sequence: 0000000A Level: 00000001"},
        {"03 81 0C", "     Page Position Information:  GroupID: 12"},
        {"08 82 00 02 FFFE0001", "Signed binary Parm Value: FFFE0001"},
    });
}

TEST(Triplets, Origin) {
    // Only the last four bytes of the longer date and time count: FFFF00000064 shows 100. The
    // origin triplet claims 3D, 61 bytes, but has 20, and its data set name simply ends with the
    // data. Length 03 admits a single character of the comment, so the y is not shown.
    check_triplets({
        {"11 62 01 '026360' '17244400'",
         "      Object Date & Timestamp:  Date- 026360 Time- 17244400"},
        {"06 63 01 1A2B 80", "      Resource Management: CRC- 1A2B Private Nosave"},
        {"15 63 02 01020304 FFFF00000064 FFFFFFFF00000007",
         "      Resource Management: Font EC- 01020304 Date-            100 Time-              7"},
        {"03 63 03", "      Resource Management:  Unknown Resource Triplet "},
        {"3D 64 03 'HOSTNAME' 'VOLUME' 'A.B'",
         "      Object Origin Identifier: PC Host- HOSTNAME Media- VOLUME Data Set- A.B"},
        {"03 65 'xy'", "     Comment: x"},
        {"03 72 00", " Universal Date/Time: "},
    });
}

TEST(Triplets, Presentation) {
    // Mixing rules come as pairs of a keyword and a value, and an unknown one of either kind gets
    // its own word. The fidelity texts follow one another without a blank, so the expected strings
    // run together. Triplet 69 shows both bytes of its id, though its length of 03 covers just the
    // first.
    check_triplets({
        {"03 70 7F", " Presentation Space Mixing: opaque"},
        {"06 71 7001 7404", " Presentation Space Mixing Rules:B-on-B Overpaint Unknown unknown "},
        {"07 73 01 00 02 00 01", " Color Fidelity: Stop at first color exceptionDo not report "
                                 "exceptionsAny color substitution rule"},
        {"07 76 00 02 01 00 02",
         " Barcode Scaling Fidelity: Maintain scanabilityReport color exceptionsInvalid value"},
        {"03 78 02", " Font Fidelity: Don't stop on missing font"},
        {"03 83 C0", "Presentation Control:  Don't view object"},
        {"03 69 1234", " Bar Code Symbol ID1234"},
    });
    // An FFFF ratio means default, while the height 0050 is a plain 80. The values are not printed
    // in stored order: the colour 0002 comes before the width in the data but ends the last line.
    check_alone(
        {{"bar code symbol",
          field(tle_id, "11 69 0001 90 00 01 0A 01 0002 0A 0050 00 FFFF"),
          {first + " Bar Code Symbol ID0001 Suppress HRI, default HRI position, * for 3-of-9",
           blanks(19) + "3-of-9 Code Width  10 Height     80 Ratio default",
           "     Modifier 0A Multiplier   0 Font ID   1 Color Red  "}}});
}

TEST(Triplets, Medium) {
    check_triplets({
        {"03 68 04", " Medium Orientation Portrait 90"},
        {"03 68 02", " Medium Orientation 02"},
        {"03 75 00", " IMM Insertion: "},
    });
    const std::string finishing = "      1:TLE: Finishing Operation: ";
    // FF, 00 and FFFF select the default texts for corner, count and offset. The axis offset is
    // unsigned, so FFFE is 65,534, but the positions after it are signed, so FF9C is -100.
    check_alone({
        {"defaults",
         field(tle_id, "09 85 01 0000 FF 00 FFFF"),
         {finishing +
              "Corner staple Reference corner/edge: Device default corner/edge"
              " Operation count: Not specified Axis offset: device default Operation positions: ",
          blanks(14)}},
        {"positions",
         field(tle_id, "0D 85 07 0000 02 7A FFFE 0064 FF9C"),
         {finishing + "Z-fold Reference corner/edge: Top-left corner/top edge"
                      " Operation count: 122 Axis offset: 65,534 Operation positions: ",
          blanks(12) + "   100  -100  "}},
    });
    // 7A, 122 in decimal, is accepted above; 7B is one more and falls out of range.
    EXPECT_TRUE(
        analyse(field(tle_id, "09 85 01 0000 00 7B 0000")).shows("count: value out of range"));
}

}  // namespace
}  // namespace kelvoran::testing
