// Options, the frame of the listing, messages and the exit status.
#include <new>

#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

// Listed as NOP:A without any message. It is 10 bytes long: introducer, 2 bytes of length, 3 of
// id, 3 of flag and reserved bytes, 1 of data.
const std::string comment = field(nop_id, "C1");
// Draws a warning, which NOWARN suppresses.
const std::string misplaced = field(ocd_id, "0001");
// Draws an error, and so exit status 8.
const std::string stray_end = field(epg_id);
const std::string limit = "### Error or Warning Limit Exceeded ###";

TEST(Driver, FramesTheListingWithBannerAndCounts) {
    // This overload gets the parameter string as it stands. Without a slash LOG is not taken as an
    // option, so the listing ends with the hint on how to ask for the report.
    const Outcome outcome = analyse(memory_reader(comment), "LOG, but no slash");
    EXPECT_EQ(outcome.listing.substr(0, 25), "\f   03 MAR 2001 / 09:05  ");
    // Bytes 25 to 118 of the first line are not compared; from 119 on the listing must match to
    // its last byte.
    EXPECT_EQ(outcome.listing.substr(119),
              "\n KELVORAN:  Version 9.06 for  OS2               MO:DCA Datastream Analyser" +
                  blanks(25) +
                  "COMPILED: 26.APR.99 15:49:13"
                  "\n For more information see VRO-FORM: QX58-1937 \"MO:DCA REFERENCE\""
                  "\r\n\n\n STARTING..."
                  "\n 1:NOP:A "
                  "\r\n\n\n\r\n\n WITH PARM='/LOG' YOU WILL GET AN ADDITIONAL REPORT. "
                  "\nERRORS=        0;\nWARNINGS=        0;\r\n\n...READY ");
}

TEST(Driver, ExitStatusTellsTheWorstFinding) {
    EXPECT_EQ(analyse(comment).status, 0);
    EXPECT_EQ(analyse(misplaced).status, 4);
    EXPECT_EQ(analyse(misplaced, "NOWARN").status, 0);
    // NOWARN does not silence the warning for an unknown field, so the status stays 4.
    EXPECT_EQ(analyse(comment + field(0xD30000), "NOWARN").status, 4);
    EXPECT_EQ(analyse(misplaced + stray_end).status, 8);
}

TEST(Driver, FatalMessageExitsEightWithoutBeingCounted) {
    const Outcome outcome = analyse("no print file");
    EXPECT_EQ(outcome.status, 8);
    EXPECT_EQ(outcome.body(),
              (Lines{"!#!ERROR: STREAM/MODCA SELECTED BUT DATASTREAM UNIDENTIFIED. !#!",
                     "!#!ERROR: THE ANALYZER CANNOT CONTINUE !#!"}));
    // The status comes from the fatal message itself, as the count of errors remains 0.
    EXPECT_TRUE(outcome.shows("ERRORS=        0;"));
}

TEST(Driver, StopsAtTheMessageAfterTheHundredth) {
    EXPECT_FALSE(analyse(repeated(misplaced, 100)).shows(limit));

    // The 101st warning is replaced by the limit line and not counted, and the field after it is
    // no longer listed.
    const Outcome warned = analyse(repeated(misplaced, 101) + comment);
    EXPECT_EQ(warned.body().back(), limit);
    EXPECT_TRUE(warned.shows("WARNINGS=      100;"));
    EXPECT_EQ(warned.status, 4);

    // Even a warning that is not shown is a message.
    EXPECT_EQ(analyse(repeated(stray_end, 100) + misplaced, "NOWARN").body().back(), limit);
}

TEST(Driver, LimitDoesNotHideAnErrorFromTheExitStatus) {
    // The hundred unknown fields use up the limit with warnings, so that the damage behind them
    // raises message 101. That one is an error: it is neither shown nor counted, yet it must turn
    // the status from 4 to 8.
    const std::string at_limit = comment + repeated(field(0xD30000), 100);
    // The first damage is a field short of its last byte, the second holds bytes where no field
    // can begin.
    for (const std::string& damage : {comment.substr(0, 9), unhex("'no field'")}) {
        const Outcome outcome = analyse(at_limit + damage);
        EXPECT_EQ(outcome.status, 8);
        EXPECT_EQ(outcome.body().back(), limit);
        EXPECT_TRUE(outcome.shows("ERRORS=        0;\nWARNINGS=      100;"));
    }
}

TEST(Driver, RefusesBadOptionValues) {
    struct Refusal {
        std::string options;
        std::string failure;
        // Tells whether the listing had begun when the value was refused. LL, PL and RECORD are
        // refused before that, so no "...READY" appears; RECST and PAGEND are refused later, and
        // the listing is still ended properly.
        bool after_banner = false;
    };
    const Refusal refusals[] = {
        {"LL(x)", "option LL(x): not a decimal number"},
        {"LL()", "option LL(): not a decimal number"},
        {"LL(32001)", "option LL(32001): must be at most 32000"},
        {"PL(0)", "option PL(0): must be at least 1"},
        {"RECORD(8 0)", "option RECORD(8 0): not a decimal number"},
        {"RECST(99999999999999999999)", "option RECST(99999999999999999999): too many digits",
         true},
        {"PAGEND(1.5)", "option PAGEND(1.5): not a decimal number", true},
    };
    for (const Refusal& refusal : refusals) {
        const Outcome outcome = analyse(comment, refusal.options);
        EXPECT_EQ(outcome.status, 8) << refusal.options;
        EXPECT_EQ(outcome.failures, Lines{refusal.failure});
        EXPECT_EQ(outcome.shows("...READY"), refusal.after_banner) << refusal.options;
        // Whichever option is bad, no field may have been analysed.
        EXPECT_FALSE(outcome.shows("NOP")) << refusal.options;
    }
}

TEST(Driver, EndsAtOnceOnAnUnknownLineEnd) {
    const Outcome outcome = analyse(comment, "NEWLINE(XY)");
    EXPECT_EQ(outcome.status, 8);
    // Compared as a whole: neither a banner nor the closing counts may appear.
    EXPECT_EQ(outcome.listing, "\f\n!#!ERROR: Invalid NEWLINE values: Valid values CR, LF, CRLF !#!"
                               "\r\n\n!#!ERROR: THE ANALYZER CANNOT CONTINUE !#!");
}

TEST(Driver, FindsOptionsAnywhereAfterTheSlash) {
    const auto fields_listed = [](const std::string& parameters) {
        const std::string input = repeated(comment, 5);
        // A NOP takes one line, so the number of lines is the number of fields in the range.
        return analyse(memory_reader(input), parameters).body().size();
    };
    EXPECT_EQ(fields_listed("/RECEND(2)"), 2);
    // RECEND(2) stands before the slash and is ignored. RECST is found behind an x, with blanks
    // and a sign in its value, and its first occurrence wins over RECST(5). RECEND(4 counts
    // without its closing parenthesis, so fields 2 to 4 are listed.
    EXPECT_EQ(fields_listed("RECEND(2)/xRECST( +2 )RECST(5)RECEND(4"), 3);
    // Lower case is not recognised, and neither -1 nor 0 narrows the range.
    EXPECT_EQ(fields_listed("/recend(2) RECST(-1) RECEND(0)"), 5);
}

TEST(Driver, ReportsExhaustedMemoryAndStillEndsTheListing) {
    const Outcome outcome =
        analyse([](std::span<char>) -> std::size_t { throw std::bad_alloc(); }, "");
    EXPECT_EQ(outcome.status, 8);
    EXPECT_EQ(outcome.failures, Lines{"out of memory"});
    EXPECT_TRUE(outcome.shows("...READY"));
}

}  // namespace
}  // namespace kelvoran::testing
