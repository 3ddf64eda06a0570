/*
 * Checks the loop that steps from triplet to triplet: how it lines up the output, where it stops
 * and when it gives up. Most cases put triplet 25, whose text is known, behind a doubtful one, so
 * that the report tells whether the walk went on.
 */
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

const std::string first = "          1:TLE:";
const std::string section = "      Resource Section Number ";

TEST(TripletWalk, IndentsFurtherTripletsAndEndsWhereItMust) {
    // A length or id of zero and a single byte left over end the list quietly, while lengths 1 and
    // 2 end it with an error. The short 6D triplet borrows the next byte for its value and shows
    // 1203, yet the walk moves on by the stated length, so the 03 still starts the next triplet.
    check_alone({
        {"under an abbreviation",
         field(tle_id, "032501 032502 05"),
         {first + section + "01", blanks(9) + section + "02  "}},
        {"under a name",
         field(iel_id, "032501 032502"),
         {"          1: INDEX ELEMENT :" + section + "01", blanks(20) + section + "02  "}},
        {"length 0", field(tle_id, "00 2501"), {" 1:TLE: "}},
        {"id 0", field(tle_id, "030000 032501"), {" 1:TLE: "}},
        {"length 2", field(tle_id, "0225 032501"), {" 1:TLE: Error: Invalid triplet length "}},
        {"length 1, also seen by the look-ahead",
         field(bpg_id, repeated("C1", 8) + "0125"),
         {" 1: BEGIN PAGE : Error: Invalid triplet lengthAAAAAAAA Error: Invalid triplet length "}},
        {"short triplet reads on into the list",
         field(tle_id, "03 6D 12 032501"),
         {first + "     Font Coded Graphic Character Set Global Id  for base font 1203",
          blanks(9) + section + "01  "}},
        {"but never past it", field(tle_id, "FF 65 'ab'"), {first + "     Comment: ab  "}},
    });
}

TEST(TripletWalk, ShowsAnUnknownTripletAsFarAsTheLineAllows) {
    const std::string unknown = first + "      Error: Unknown triplet   ";
    const std::string input = field(tle_id, "06 'zabcd'");
    // The heading takes 47 columns. With LL(50) the hex is therefore cut to two bytes, 067A, and
    // even these break after three digits.
    check_alone({
        {"wide", input, {unknown + "067A616263...", "       \x06zabc...  "}},
        {"narrow", input, {unknown + "067", "A...", "       \x06zabc...  "}, "LL(50)"},
    });
}

TEST(TripletWalk, GivesUpAtTheEleventhBadTriplet) {
    // Ten unknown triplets are tolerated with status 0. The next one raises status 8, and its
    // message shows the rest of the list in hex, including the valid 032501, which is no longer
    // decoded.
    const std::string ten = repeated("03 'zz'", 10);
    EXPECT_EQ(analyse(field(tle_id, ten), "NOWARN").status, 0);

    const Outcome outcome = analyse(field(tle_id, ten + "03 'zy' 032501"), "NOWARN");
    EXPECT_EQ(outcome.status, 8);
    EXPECT_TRUE(outcome.shows(
        error_line("   \x03zy\x03%...UNABLE TO CONTINUE TRIPLET PROCESSING:   037A79032501")));
    EXPECT_FALSE(outcome.shows(section));
}

TEST(TripletWalk, GivesUpAtAnUnknownInterchangeSet) {
    const std::string text = "MO:DCA Interchange Set: Unknown MO:DCA-P IS/1"
                             "UNABLE TO CONTINUE TRIPLET PROCESSING: ";
    // Under NONVALID the set decides the nesting rules, so an unknown set stops the walk before
    // the section triplet behind it.
    check_alone(
        {{"set",
          field(tle_id, "05 18 020900 032501 00"),
          {error_line("      1:TLE:     " + text + "  0518020900032501"), " 1:TLE: " + text},
          "NONVALID"}});
}

}  // namespace
}  // namespace kelvoran::testing
