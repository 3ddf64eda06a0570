/*
 * Checks how the analyser keeps track of open groups: which fields it accepts inside a group,
 * which groups it closes by itself, and which settings end with a group. Each test builds its
 * input with field() or fields(), runs it through analyse() and compares the report. Where only
 * errors and warnings matter, messages() strips the ordinary lines first, so the expected list
 * holds the complaints in their order.
 */
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

const std::string not_allowed = warning_line("THIS FIELD IS NOT ALLOWED HERE:");
const std::string missing_end = error_line("MISSING \"END\" BLOCK");

std::string missing(const std::string& abbreviation) {
    return error_line("  MISSING STRUCTURED FIELD(S):  " + abbreviation);
}

std::string fields(std::initializer_list<std::size_t> ids) {
    std::string input;
    for (const std::size_t id : ids) {
        input += field(id);
    }
    return input;
}

// Ordinary report lines start with a blank and are dropped, so this works only as long as
// error_line() and warning_line() give lines that do not. An empty result means there was no
// complaint.
Lines messages(const std::string& input, const std::string& options = "") {
    Lines lines = analyse(input, options).body();
    std::erase_if(lines, [](const std::string& line) { return line.starts_with(' '); });
    return lines;
}

TEST(Nesting, ReportsFieldsOutOfPlaceOrMissing) {
    EXPECT_EQ(messages(fields({bpg_id, ips_id, ips_id, nop_id, epg_id})), Lines{});
    EXPECT_EQ(messages(fields({bpg_id, bag_id, eag_id, epg_id})), Lines{missing("PGD")});
    EXPECT_EQ(messages(fields({bcf_id, cfc_id, cfc_id, ecf_id})),
              (Lines{not_allowed, missing("CFI")}));
    EXPECT_EQ(messages(fields({bgr_id, egr_id})),
              Lines{missing("BOG") + " OBD OBP MGO*MCA*MDR*MBC*MCD*MCF*GDD*MIO*IDD*CDD*BDD*EOG" +
                    blanks(25)});
    EXPECT_EQ(messages(fields({epg_id})),
              (Lines{not_allowed, error_line("EARLY END-OF-DATASTREAM")}));
}

TEST(Nesting, ClosesGroupsThatWereLeftOpen) {
    // A field without data is 9 bytes long, so 27 is three fields and 36 is four, both counted
    // from the BDT. The first EDT meets an open page and closes only that, which leaves the
    // document open for the second.
    check({
        {"a top-level field closes all",
         fields({bdt_id, bpg_id, bdt_id}),
         {" 1: BEGIN DOCUMENT : ", "   2: BEGIN PAGE : ", missing_end, missing_end,
          " 3: BEGIN DOCUMENT : "}},
        {"another End closes one",
         fields({bdt_id, bpg_id, edt_id, edt_id}),
         {" 1: BEGIN DOCUMENT : ", "   2: BEGIN PAGE : ", not_allowed,
          "   3: END DOCUMENT : (Bytes: 27) ", " 4: END DOCUMENT : (Bytes: 36) "}},
    });
}

TEST(Nesting, CountsTheBytesOfEachGroupFromItsOwnBegin) {
    // The inner group is its own Begin and End, 2 * 9 = 18 bytes. The outer one spans all six
    // fields, 54 bytes, including the unknown id 0xD30000.
    const Lines body = analyse(fields({bng_id, nop_id, bng_id, eng_id, 0xD30000, eng_id})).body();
    EXPECT_EQ(body.at(3), "   4: END Page (Named) Group : (Bytes: 18) ");
    EXPECT_EQ(body.at(5), " 6: END Page (Named) Group : (Bytes: 54) ");
}

TEST(Nesting, AllowsEveryKindOfObjectAsAResource) {
    // The groups are left open on purpose: the end of the input alone gives no message.
    for (const std::size_t begin : {bbc_id, bdt_id, bgr_id, bim_id, boc_id}) {
        EXPECT_EQ(messages(fields({brg_id, br_id, begin})), Lines{}) << std::hex << begin;
    }
}

TEST(Nesting, KeepsACodePageToTheGroupThatSetIt) {
    const std::string pc_code_page = "06 01 0000 0352";
    const Lines page =
        analyse(field(bpg_id, "'PAGE0001'" + pc_code_page) + field(bpt_id, "'T'") + field(ptx_id) +
                field(ept_id, "FFFF 'x'") + field(epg_id, "'P'") + field(nop_id, "C1"))
            .body();
    // Hex 0352 is code page 850, so the quoted ASCII names read correctly up to the End of the
    // page, and C1 after it is EBCDIC again and prints as A. The text block is 10 + 9 + 12 = 31
    // bytes.
    EXPECT_EQ(page,
              (Lines{"          1: BEGIN PAGE :PAGE0001"
                     "     Coded Graphic Character Set Global Id: GCSGID 0000 CPGID 0352  ",
                     "   2: BEGIN PRESENTATION TEXT BLOCK :T ", "            3::PTX: text:><  ",
                     "   4: END PRESENTATION TEXT BLOCK : (Bytes: 31) ",
                     " 5: END PAGE :P (Bytes: 64) ", " 6:NOP:A "}));

    // A resource's name comes before its triplets, at both ends.
    const Outcome resource = analyse(field(br_id, "D9F1404040404040 0000" + pc_code_page) +
                                     field(nop_id, "'pc'") + field(er_id, "D9F1"));
    EXPECT_TRUE(resource.shows(":R1   ") && resource.shows(":pc ") && resource.shows(":R1 (Bytes"));
}

TEST(Nesting, TakesTheRulesOfAnInterchangeSetOnlyUnderNonvalid) {
    const auto document = [](const std::string& set) {
        return field(bdt_id, zeros(10) + "05 18" + set);
    };
    // The resource group has no place in a document of this set, so under NONVALID it closes the
    // open document and gives one missing End.
    const std::string resources = document("010900") + fields({brg_id});
    EXPECT_EQ(messages(resources), Lines{});
    EXPECT_EQ(messages(resources, "NONVALID"), Lines{missing_end});

    // Here it is the other way round: without NONVALID the resource group closes both page and
    // document, hence two messages.
    const std::string in_page = document("010C00") + fields({bpg_id, brg_id});
    EXPECT_EQ(messages(in_page), (Lines{missing_end, missing_end}));
    EXPECT_EQ(messages(in_page, "NONVALID"), Lines{});

    // A resource document has no rule for a page, so not even its End is allowed.
    EXPECT_EQ(messages(document("030C00") + fields({bpg_id, epg_id}), "NONVALID"),
              (Lines{missing_end, not_allowed}));
}

}  // namespace
}  // namespace kelvoran::testing
