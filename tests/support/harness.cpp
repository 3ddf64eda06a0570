/*
 * Runs the analyser in memory and turns its listing into values that tests can compare. Input
 * bytes become a reader, analyse wires it into a host and calls run, and the listing and failure
 * texts collect in an Outcome. The check functions compare its body with expected lines, while
 * shown_by_field sorts the body by field number, to be matched against the offsets of a Split.
 */
#include "support/harness.hpp"

#include <sstream>

#include "core/driver.hpp"
#include "core/text/text.hpp"
#include "dispatch.hpp"

namespace kelvoran::testing {

Lines Outcome::body() const {
    constexpr std::string_view banner_end = " STARTING...";
    const std::size_t start = listing.find(banner_end) + banner_end.size();
    // The body ends at whichever closing text comes first. One that is absent gives npos, the
    // largest value, so min picks the other.
    const std::size_t end = std::min(listing.rfind(" WITH PARM="), listing.rfind("\fList of"));

    Lines lines;
    std::istringstream text(listing.substr(start, end - start));
    for (std::string line; std::getline(text, line);) {
        // The carriage return goes first, so that a line holding nothing else counts as empty
        // below.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

Outcome analyse(std::string_view input, const std::string& options) {
    return analyse(memory_reader(input), "/" + options + " LL(2000) PL(30000)");
}

Outcome analyse(const Reader& reader, const std::string& parameter_string) {
    Outcome outcome;
    // Both callbacks append to the local outcome by reference, which holds because host does not
    // outlive this call.
    Host host = memory_host(parameter_string, reader,
                            [&](std::string_view bytes) { outcome.listing += bytes; });
    host.report_failure = [&](std::string_view text) { outcome.failures.emplace_back(text); };
    outcome.status = run(host, dispatch_table());
    return outcome;
}

std::string blanks(std::size_t count) {
    return repeated(" ", count);
}

std::string warning_line(const std::string& text) {
    return ">>>WARNING: " + text + " <<<";
}

std::string error_line(const std::string& text) {
    return "###ERROR: " + text + " ###";
}

void check(std::initializer_list<Case> cases) {
    for (const Case& test : cases) {
        EXPECT_EQ(analyse(test.input, test.options).body(), test.body) << test.name;
    }
}

void check_alone(std::initializer_list<Case> cases) {
    for (Case test : cases) {
        test.options += " NOWARN";
        check({test});
    }
}

// The two blanks at the end are what the field loop makes of an empty rest of the line.
void check_items(std::size_t id, const std::string& lead_data, const std::string& lead_text,
                 std::initializer_list<Item> items) {
    for (const Item& item : items) {
        // The item's hex digits double as the case name, so a failure shows which item it was.
        check_alone({{item.data.c_str(),
                      field(id, lead_data + item.data),
                      {lead_text + item.text + "  "}}});
    }
}

void check_triplets(std::initializer_list<Item> items) {
    check_items(tle_id, "", "          1:TLE:", items);
}

// With cut 3 and middle 1, offsets 0 to 2 give 1, offset 3 gives 2 and later ones give 3. With
// middle 0 no offset gives 2.
int Split::field_of(std::size_t offset) const {
    if (offset < cut) {
        return 1;
    }
    return offset < cut + middle ? 2 : 3;
}

// Yields four splits for each byte, so three bytes make twelve and an empty run makes none. The
// first field is empty at cut 0, and the last at the final cut with middle 1.
std::vector<Split> every_split(std::size_t id, const std::string& bytes) {
    std::vector<Split> splits;
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        for (std::size_t middle = 0; middle <= 1; ++middle) {
            Split plain{"", cut, middle};
            Split with_extensions = plain;
            for (const std::string& data :
                 {bytes.substr(0, cut), bytes.substr(cut, middle), bytes.substr(cut + middle)}) {
                plain.input += field_of_bytes(id, data);
                with_extensions.input += extended(field_of_bytes(id, data));
            }
            splits.insert(splits.end(), {plain, with_extensions});
        }
    }
    return splits;
}

Shown shown_by_field(const Outcome& outcome) {
    Shown shown;
    int number = 0;
    for (const std::string& line : outcome.body()) {
        std::string_view text = trim_blanks(line);
        // Only the next number in sequence opens a field. Other lines stay with the current one,
        // or with 0 before the first.
        if (text.starts_with(std::to_string(number + 1) + ":")) {
            ++number;
            // Drops the number and a tag as long as ":GAD:", so "2:GAD: AB" after field 1 is
            // stored as 2 and "AB".
            text = trim_blanks(text.substr(text.find(':') + std::string_view(":GAD:").size()));
        }
        if (!is_blank(text) && !text.starts_with("---EXTENSION---")) {
            shown.emplace_back(number, text);
        }
    }
    return shown;
}

}  // namespace kelvoran::testing
