/*
 * Drives a Listing directly, with small page sizes, and compares the exact bytes it writes,
 * control characters included. A test passes its calls as a function to written, which runs them
 * on a fresh listing that collects its output in a string. The tests follow the position on the
 * page: line steps, wrapping, columns, tab stops and page overflow.
 */
#include "core/listing.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/fields.hpp"

namespace kelvoran::testing {
namespace {

std::string written(Count width, Count length, const std::function<void(Listing&)>& write,
                    bool named_file = false) {
    std::string bytes;
    Listing listing({[&](std::string_view more) { bytes += more; }, [] {}, named_file}, width,
                    length);
    write(listing);
    // Closed before the bytes are returned, so that anything written on closing is compared too.
    listing.close();
    return bytes;
}

const std::string header_start = "\f KELVORAN: Version 9.06 for  OS2       ";

TEST(Listing, ReachesEachLineByItsCarriageControl) {
    const auto write = [](Listing& listing) {
        listing.put_line_after(2, 1, "a");
        listing.put_line(2, "b");
        listing.put_line_after(4, 1, "c");
        listing.put_line_after(5, 1, "d");
    };
    // A step of more than three lines is split: 4 is three and one, 5 is three and two. In a named
    // file a step of one line is CR LF instead of LF alone.
    EXPECT_EQ(written(80, 60, write), "\f\na\n b\r\n\n\n\nc\r\n\n\n\r\n\nd");
    EXPECT_EQ(written(80, 60, write, true), "\f\r\na\r\n b\r\n\n\n\r\nc\r\n\n\n\r\n\nd");
}

TEST(Listing, WrapsOnlyWhenAFurtherCharacterNeedsIt) {
    const auto write = [](Listing& listing) {
        listing.put_line(3, "abc");
        listing.put_line(4, "defghijklm");
        listing.put_text("no");
        listing.put_text("");
        listing.put_text("p");
    };
    // abc ends exactly in column 5 and does not wrap by itself; nor does "no", which fills its
    // line. The empty text adds no line, and only p needs a new one.
    EXPECT_EQ(written(5, 60, write), "\f  abc\n   de\nfghij\nklmno\np");
}

TEST(Listing, TakesAColumnOffTheLineAsOneAndAPassedOneOnTheNextLine) {
    const auto write = [](Listing& listing) {
        listing.put_line(0, "a");
        listing.put_line(71, "bcd");
        listing.put_text_at(4, "e");
        listing.put_text_at(4, "f");
        listing.put_line(60, "g");
    };
    // Columns 0 and 71 both become 1. After bcd column 4 is free for e, but then it has been
    // passed, so f goes to column 4 of the next line.
    EXPECT_EQ(written(70, 60, write), "\fa\nbcde\n   f\n" + repeated(" ", 59) + "g");
}

TEST(Listing, PutsItemsAtTabStops) {
    const auto write = [](Listing& listing) {
        listing.put_items_after(1, repeated("a", 23), repeated("b", 24), "c");
    };
    const std::string first_two = "\f" + repeated("a", 23) + " " + repeated("b", 24) + " ";
    // Stops are 24 columns apart: 1, 25, 49, 73. The blank after the b's takes column 49, so c
    // moves on to 73, which a width of 72 does not have.
    EXPECT_EQ(written(80, 60, write), first_two + repeated(" ", 23) + "c ");
    EXPECT_EQ(written(72, 60, write), first_two + "\nc ");
}

TEST(Listing, OverflowsToANewPageWithOrWithoutAHeader) {
    const auto write = [](Listing& listing) {
        listing.set_page_headers(true);
        listing.put_line(1, "a");
        listing.put_line_after(3, 1, "b");
        listing.put_line(1, "c");
        listing.set_page_headers(false);
        listing.put_line(1, "d");
    };
    EXPECT_EQ(written(132, 3, write),
              "\fa" + header_start + repeated(" ", 70) + "Page:      2\nb\nc\fd");
}

TEST(Listing, HeaderNeverOverflowsAPageItself) {
    const auto write = [](Listing& listing) {
        listing.set_page_headers(true);
        listing.put_line(1, "a");
        listing.put_line(1, "b");
        listing.put_line(1, "c");
    };
    // At width 40 the page number wraps, so the header alone is longer than the page of one line.
    // The text must still follow it, or the listing would go on writing headers for ever.
    EXPECT_EQ(written(40, 1, write),
              "\fa" + header_start + "\nPage:      2\nb" + header_start + "\nPage:      3\nc");
}

}  // namespace
}  // namespace kelvoran::testing
