/*
 * Feeds small inputs, built field by field, through the whole analysis and compares the lines of
 * the listing's body. A case consists of a name, the input, the expected lines and, where needed,
 * the options. Together the tests cover how a field without a decoder of its own is shown or cut,
 * what is said about odd units, where the walk through a field's data must stop, and which fields
 * a page range lets through. The expected lines are exact, so blanks at their ends count.
 */
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

const std::string comment = field(nop_id, "C1");

TEST(FieldLoop, ShowsUndecodedFieldsByTheirClass) {
    // The line length decides what is cut. With LL(44) seven characters fit; an eighth brings in
    // the length and leaves five characters and dots, while LL(30) leaves dots alone. Hex is cut
    // by whole bytes: with LL(41) two of five remain. The 500 zero bytes have no blank to break at
    // and end after 987 digits, without length or dots.
    check_alone({
        {"text", field(imm_id, "'my   map'"), {" 1:IMM:my map "}},
        {"constant", field(ctc_id, "002D"), {" 1:CTC:(CONSTANT):002D "}},
        {"text that fits",
         record(field(fdx_id, "'1234567'")),
         {" 1:FDX:1234567 "},
         "RECORD LL(44)"},
        {"text cut",
         record(field(fdx_id, "'12345678'")),
         {" 1:FDX: LENGTH: 8 12345... "},
         "RECORD LL(44)"},
        {"no room at all",
         record(field(fdx_id, "'1'")),
         {" 1:FDX: LENGTH: 1 ... "},
         "RECORD LL(30)"},
        {"hex that fits", field(ocd_id, "AB01"), {" 1:OCD:AB01 "}},
        {"hex cut", field(ocd_id, "0102030405"), {" 1:OCD: LENGTH: 5 0102... "}, "LL(41)"},
        {"one word, cut at character 999",
         field(ocd_id, zeros(500)),
         {" 1:OCD:" + repeated("0", 987) + " "}},
        {"hex cut without length", field(msu_id, "0102030405"), {" 1:MSU:0102... "}, "W2 LL(41)"},
        {"W2 opens no group",
         field(bpg_id, "'P1'") + field(ptx_id, "01"),
         {" 1: BEGIN PAGE :P1  2::01 "},
         "W2"},
        {"no formatter",
         field(cdd_id),
         {error_line("UNKNOWN STRUCTURED FIELD       33CDD"), " 1:CDD: "}},
    });
}

TEST(FieldLoop, ShowsWhatIsOddAboutAUnit) {
    // The start of the line for an id that is not known; the id in hex and the data follow it.
    const std::string unknown = "*Structured Field*is*NOT KNOWN*:" + blanks(16);
    // In the extension case the flag X'80' announces the extension, whose length byte 02 counts
    // 'xy' but not itself, so C1 is left as data. In a record the data of an undecoded field runs
    // to the record's end, not to the field's own length, hence NOP:AB. A length of 5 is less than
    // the 8 bytes the header takes and leaves no data. OCD draws its warning about place only
    // where fields have introducers.
    check({
        {"unknown id", comment + field(0xD4EEEE, "AB"), {" 1:NOP:A ", unknown + "D4EEEE   AB"}},
        {"long unknown field",
         comment + field(0xD30000, zeros(50)),
         {" 1:NOP:A ", unknown + "D30000   " + zeros(50) + "..."}},
        {"extension",
         unhex("5A 000C D3EEEE 80 0000 02 'xy' C1"),
         {"---EXTENSION---: D3EEEE   2xy", " 1:NOP:A "}},
        {"record longer than its field", record(comment + "\xC2"), {" 1:NOP:AB "}, "RECORD"},
        {"length below a header's",
         record(unhex("5A 0005 D3ABCC 00 0000 'x'")),
         {" 1:IMM: "},
         "RECORD"},
        {"line data in a page",
         record(field(bpg_id)) + record("text"),
         {" 1: BEGIN PAGE : ", error_line("LINE DATA NOT ALLOWED HERE: text")},
         "RECORD"},
        {"no introducers, so no word on its place", field(ocd_id).substr(1), {" 1:OCD: "}},
        {"not a MO:DCA field",
         record(field(fds_id)),
         {warning_line("FDS is not a valid MO:DCA structured field"), " 1:FDS: FDX-BYTES: 0 "},
         "RECORD MODCA"},
    });
}

TEST(FieldLoop, WalksNoPaddingOfARecord) {
    // Length 3, id X'25', value 1: a walk that reaches it lists "Resource Section Number 01".
    const std::string section = "032501";
    // The group's length counts itself: 2 + 3 + 3 = 8.
    const std::string group = "0008" + section + section;
    // Data that ends exactly where the walk has to stop, so that one step too far would read the
    // padding.
    const std::pair<std::size_t, std::string> fields[] = {
        {bpg_id, zeros(8) + section},
        {bpt_id, zeros(8) + section},
        {br_id, zeros(10) + section},
        {ips_id, zeros(14) + section},
        {ipo_id, zeros(16) + section},
        {iob_id, zeros(27)},
        {ipg_id, zeros(17)},
        {tle_id, section},
        {pmc_id, "0100"},
        {pfc_id, zeros(4)},
        {mfc_id, zeros(4)},
        {lnd_id, zeros(40) + section},
        {fnd_id, zeros(80) + section},
        {fnc_id, zeros(42) + section},
        {mcf2_id, group},
        {mpo_id, "0020" + section},
        {mgo_id, "0020" + section},
        {lle_id, "0100 0020 01" + section},
        {obd_id, "084B 0000 0960 0960"},
        {mdd_id, "0000 0960 0960" + zeros(7) + "0368"},
        {idd_id, zeros(9) + "F702 01"},
        {ipd_id, "7100"},
        {ptx_id, "2BD3 03F101"},
        {gdd_id, "F707 B0 0000 0200 0100"},
    };
    for (const auto& [id, data] : fields) {
        for (const std::string& unit : {field(id, data), extended(field(id, data))}) {
            // The padding begins with 0A0A, which could pass for the length and id of a further
            // section, and goes on with EBCDIC blanks. If a walk read on into it, the listing
            // would differ from that of the bare record. Extended fields are tried too, as their
            // data begins later.
            EXPECT_EQ(analyse(record(unit + unhex("0A0A" + repeated("40", 20))), "RECORD").body(),
                      analyse(record(unit), "RECORD").body())
                << std::hex << id;
        }
    }
    // The counterpart: a field shown as plain hex does include the padding, here 4040.
    check_alone(
        {{"undecoded", record(field(ocd_id, "01") + unhex("4040")), {" 1:OCD:014040 "}, "RECORD"}});
}

TEST(FieldLoop, KeepsToThePageRange) {
    // The NOP is number 1, so the three pages begin at numbers 2, 4 and 6.
    const std::string pages = comment + repeated(field(bpg_id) + field(epg_id), 3);
    const auto page = [](int first) {
        return Lines{" 1:NOP:A ", " " + std::to_string(first) + ": BEGIN PAGE : ",
                     " " + std::to_string(first + 1) + ": END PAGE : (Bytes: 18) "};
    };
    // The NOP stands before the first page and is listed whatever the range, even if no page is in
    // it.
    check({
        {"first page", pages, page(2), "PAGEND(1)"},
        {"middle page", pages, page(4), "PAGEST(2) PAGEND(2)"},
        {"last page", pages, page(6), "PAGEST(3)"},
        {"beyond the last", pages, {" 1:NOP:A "}, "PAGEST(5)"},
    });
}

TEST(FieldLoop, HeadingGrowsWithTheSequenceNumber) {
    const std::string page = field(bpg_id);
    // The second Begin Page is number 1 + 999,998 + 1 = 1,000,000. The first page is never ended,
    // yet the second one counts as page 2, and the NOPs are hidden along with page 1.
    const std::string input = page + repeated(field(nop_id), 999'998) + page;
    EXPECT_EQ(analyse(input, "PAGEST(2)").body(), Lines{" 1,000,000: BEGIN PAGE : "});
}

TEST(ShortFields, AreShownByTheCore) {
    // Numbers are traced from hex: 0102 is 258, 000064 is 100, FE is -2 as a signed byte, and
    // FFFFFF stands for the current position. In the groups, 0002 is a length with nothing behind
    // it, and the walk goes on. A length that cannot be right, 0001 or 0100 (256, beyond the
    // data), ends the grouping, and what follows is read as one list of sections. In the MPO case
    // that list would begin with a zero length, and nothing more is shown.
    check_alone({
        {"LNC", record(field(lnc_id, "0102")), {" 1:LNC: TOTAL-LND'S: 258 "}, "RECORD"},
        {"IOC",
         field(ioc_id, "000001 000002 00002D00" + zeros(8) + "04 00 00"),
         {" 1:IOC: IMAGE BLOCK ORIGIN: 1 , 2 X: DOUBLE DOT; Y: SINGLE DOT; ORIENT=000/090 "}},
        {"IPS", field(ips_id, "E2F1404040404040 FFFFFF 000064"), {" 1:IPS:S1 Current X, 100 "}},
        {"IPO with its own code page",
         field(ipo_id, "'OVERLAY1' 000001 FFFFFF 2D00 06 01 0000 0352"),
         {"          1:IPO:OVERLAY1       1 , Current Y Rotation: 090"
          "     Coded Graphic Character Set Global Id: GCSGID 0000 CPGID 0352  "}},
        {"MPO",
         field(mpo_id, "0005 032501 0005 032502 0001 0005 032503"),
         {"      1:MPO:", "          Resource Section Number 01",
          "               Resource Section Number 02  "}},
        {"PMC",
         field(pmc_id, "FE 00 032501"),
         {"      1:PMC: PMC ID:   -2 ", "          Resource Section Number 01  "}},
        {"MGO",
         field(mgo_id, "0005 030410"),
         {"          1:MGO:      Mapping Option: Position and trim  "}},
        {"every group, an empty one among them",
         field(mgo_id, "0005 032501 0002 0005 032502"),
         {"          1:MGO:      Resource Section Number 01",
          "               Resource Section Number 02  "}},
        {"one list behind a length too small",
         field(mgo_id, "0002 0001 032501 032502"),
         {"          1:MGO:      Resource Section Number 01",
          "               Resource Section Number 02  "}},
        {"and behind one too large",
         field(mgo_id, "0005 032501 0100 032502"),
         {"          1:MGO:      Resource Section Number 01",
          "               Resource Section Number 02  "}},
    });
}

}  // namespace
}  // namespace kelvoran::testing
