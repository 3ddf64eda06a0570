/*
 * Checks how the input is cut into units under the different record and line options, and what
 * happens where it is damaged or too long. Inputs are made from two small NOP fields, so a wrong
 * cut shows up as a wrong letter, number or message. Damage falls into two kinds: a unit cut short
 * is reported and still listed as far as it goes, while a place where no field can begin ends the
 * run with two fatal lines. The last tests go to the largest field and to input that arrives in
 * tiny pieces.
 */
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

const std::string a = field(nop_id, "C1");
const std::string b = field(nop_id, "C2");
const Lines both = {" 1:NOP:A ", " 2:NOP:B "};

// Takes the lines by value, so shared lists such as both stay unchanged.
Lines then_fatal(Lines lines, const std::string& text) {
    lines.push_back("!#!ERROR: " + text + " !#!");
    lines.emplace_back("!#!ERROR: THE ANALYZER CANNOT CONTINUE !#!");
    return lines;
}

TEST(Input, CutsFieldsInEveryMode) {
    // A lone CR is data under CRLF. An empty record still takes a number, so the field after it is
    // 2. In the range case, fields 2 and 3 of the input are listed as 1 and 2: numbering begins
    // with the first one selected. The 9 bytes left over after two fixed records of 10 are not
    // listed.
    check({
        {"stream", a + b, both},
        {"stream without introducers", a.substr(1) + b.substr(1), both},
        {"variable records", record(a) + record(b), both, "RECORD"},
        {"records without introducers", record(a.substr(1)) + record(b.substr(1)), both,
         "RECORD(0) CDP"},
        {"fixed records, a short one last", a + b + a.substr(0, 9), both, "LINE RECORD(10)"},
        {"lines, the last without its end", a + "\n" + b, both, "LINE"},
        {"CR", a + "\r" + b + "\r", both, "NEWLINE(CR )"},
        {"CRLF", "x\ry\r\n\r\n", {"*LINE DATA*x\ry ", "*LINE DATA* "}, "NEWLINE(CRLF)"},
        {"empty record", record("") + record(b), {"*LINE DATA* ", " 2:NOP:B "}, "RECORD"},
        {"range", b + a + b + a, both, "RECST(2) RECEND(3)"},
        {"range beyond the end", a + b, {}, "RECST(3)"},
    });
}

TEST(Input, GivesUpWhereNoFieldCanBegin) {
    // The first field is 10 bytes long, so the next one would begin at offset 10, after 1 record.
    const Lines given_up =
        then_fatal({" 1:NOP:A "}, "INVALID STRUCTURED FIELD AT OFFSET     10 RECORD      1");
    // X'8000' is one more than the largest length allowed, and X'8001' bytes are one too many for
    // a record or line. The long record is found at offset 12, as the first takes 2 bytes of
    // length and 10 of data.
    check({
        {"no introducer", a + b.substr(1), given_up},
        {"length 0", a + unhex("5A 0000") + b, given_up},
        {"length X'8000'", a + unhex("5A 8000") + b, given_up},
        {"half a length", a + unhex("5A 01"), given_up},
        {"empty file", "", then_fatal({}, "STREAM/MODCA SELECTED BUT DATASTREAM UNIDENTIFIED.")},
        {"long record", record(a) + record(repeated("x", 0x8001)),
         then_fatal({" 1:NOP:A "}, "RECORD TOO LONG AT OFFSET     12 RECORD      1"), "RECORD"},
        {"long line", repeated("x", 0x8001) + "\n",
         then_fatal({}, "LINE TOO LONG AT OFFSET      0 RECORD      0"), "LINE"},
    });
}

TEST(Input, DeliversAUnitCutShortAsFarAsItGoes) {
    const std::string whole = field(nop_id, "C1C2C3");
    // The length 000B (11) plus the introducer promises 12 bytes, and 11 came. Input without
    // introducers gives the same text, so the introducer is counted and shown there as well.
    const Lines reported = {
        error_line("INVALID LENGTH--(Record:    11  Structured Field Header:    12)") +
            "   5A000BD3EEEE000000C1C2",
        " 1:NOP:AB "};
    check({
        {"stream", whole.substr(0, 11), reported},
        {"stream without introducers", whole.substr(1, 10), reported},
        {"variable record", record(whole).substr(0, 13),
         then_fatal(reported, "RECORD CUT SHORT AT OFFSET      0 RECORD      0"), "RECORD"},
    });
}

TEST(Input, GivesUpAfterAVariableRecordCutShort) {
    const std::string cut = "RECORD CUT SHORT AT OFFSET     12 RECORD      1";
    // A record's length does not count its own 2 bytes: 000B promises 11 bytes, and b has only 10.
    // The field itself is whole and listed without complaint, but the record is cut short all the
    // same.
    check({
        {"half a length", record(a) + unhex("00"), then_fatal({" 1:NOP:A "}, cut), "RECORD"},
        {"only a length", record(a) + unhex("0011"), then_fatal({" 1:NOP:A ", "*LINE DATA* "}, cut),
         "RECORD"},
        {"line data", record(a) + unhex("0050 'ab'"),
         then_fatal({" 1:NOP:A ", "*LINE DATA*ab "}, cut), "RECORD"},
        {"behind a whole field", record(a) + unhex("000B") + b, then_fatal(both, cut), "RECORD"},
    });
    // The cut record lies before the range and is not listed, but still decides the status.
    EXPECT_EQ(analyse(unhex("0050 'ab'"), "RECORD RECST(2)").status, 8);
}

TEST(Input, AnalysesTheLargestFieldToItsLastByte) {
    // 9 bytes of header, 2 of prefix, 16,377 * 2 of empty controls and 3 of the last one make
    // 32,768, which is X'8000'. The length field, which leaves out the introducer, thus holds its
    // maximum, X'7FFF'.
    const std::string largest = field(ptx_id, "2BD3" + repeated("02D9", 16'377) + "03 F8 '!'");
    ASSERT_EQ(largest.size(), 0x8000);
    const std::pair<std::string, std::string> forms[] = {
        {largest, ""},
        {largest.substr(1), ""},
        {record(largest), "RECORD"},
        {record(largest.substr(1)), "RECORD CDP"},
        {largest + "\r\n", "NEWLINE(CRLF)"},
    };
    for (const auto& [input, options] : forms) {
        const Outcome outcome = analyse(input, options);
        EXPECT_EQ(outcome.status, 0) << options;
        // The exclamation mark is the very last byte, so it is missing here if even one byte is
        // lost.
        EXPECT_EQ(outcome.body().back(), "(unchained) NOP:>!<  ") << options;
    }
}

TEST(Input, ListingDoesNotDependOnHowTheBytesArrive) {
    const std::string big = field(ocd_id, repeated("'x'", 30'000));
    const std::pair<std::string, std::string> forms[] = {
        {repeated(a + big, 12), "/"},
        {repeated(a.substr(1) + big.substr(1), 12), "/"},
        {repeated(record(a) + record(big), 12), "/RECORD"},
        {repeated(a + "\r\n" + big + "\r\n", 12), "/NEWLINE(CRLF)"},
    };
    for (const auto& [input, parameters] : forms) {
        const Outcome whole = analyse(memory_reader(input), parameters + "NOWARN");
        // Unit 24 is the last of 12 pairs. Without this check two listings that both stopped early
        // would pass as equal.
        EXPECT_TRUE(whole.shows(" 24:OCD: LENGTH: 30000 7878")) << parameters;
        // Pieces of 7 bytes split headers, record lengths and line ends across reads.
        EXPECT_EQ(analyse(memory_reader(input, 7), parameters + "NOWARN").listing, whole.listing);
    }
}

}  // namespace
}  // namespace kelvoran::testing
