#include "support/harness.hpp"

#include <sstream>

#include "core/driver.hpp"
#include "dispatch.hpp"

namespace kelvoran::testing {

Lines Outcome::body() const {
    constexpr std::string_view banner_end = " STARTING...";
    const std::size_t start = listing.find(banner_end) + banner_end.size();
    const std::size_t end = std::min(listing.rfind(" WITH PARM="), listing.rfind("\fList of"));

    Lines lines;
    std::istringstream text(listing.substr(start, end - start));
    for (std::string line; std::getline(text, line);) {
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
        check_alone({{item.data.c_str(),
                      field(id, lead_data + item.data),
                      {lead_text + item.text + "  "}}});
    }
}

void check_triplets(std::initializer_list<Item> items) {
    check_items(tle_id, "", "          1:TLE:", items);
}

}  // namespace kelvoran::testing
