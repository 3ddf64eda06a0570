// Real print files, whole and damaged.
#include "support/harness.hpp"

namespace kelvoran::testing {
namespace {

// KELVORAN_SAMPLES joins the literal "/" at compile time, so it has to be a string literal itself.
std::string sample(const std::string& name) {
    return read_file(KELVORAN_SAMPLES "/" + name);
}

TEST(Samples, GiveTheListingsBesideThem) {
    const auto after_date_line = [](const std::string& listing) {
        // The newline stays in what is kept. A listing without one makes substr throw, as npos
        // lies past its end.
        return listing.substr(listing.find('\n'));
    };
    for (const std::string name : {"letter", "chart", "scan", "container"}) {
        const std::string input = sample(name + ".afp");
        const Outcome outcome = analyse(memory_reader(input), "/LOG");
        EXPECT_EQ(outcome.status, 0) << name;
        EXPECT_EQ(after_date_line(outcome.listing), after_date_line(sample(name + ".listing")));
    }
    EXPECT_EQ(analyse(sample("statements.afp")).status, 0);
}

TEST(Samples, EveryCutInsideAFieldExitsEight) {
    for (const char* name : {"letter.afp", "chart.afp"}) {
        const std::string input = sample(name);
        ASSERT_FALSE(input.empty());
        // The cast keeps a length byte such as F0 at 240; a signed char would make it negative.
        const auto byte = [&](std::size_t at) -> std::size_t {
            return static_cast<unsigned char>(input[at]);
        };
        std::size_t field_end = 0;
        for (std::size_t size = 1; size <= input.size(); ++size) {
            if (size > field_end) {
                // Lengths come from the whole sample, so field_end is right even where the cut
                // hides them. The 5A byte adds one: length bytes 00 08 move it from 0 to 9, so
                // sizes 1 to 8 expect status 8 and size 9 expects 0.
                field_end += 1 + byte(field_end + 1) * 256 + byte(field_end + 2);
            }
            ASSERT_EQ(analyse(input.substr(0, size)).status, size == field_end ? 0 : 8)
                << name << " cut to " << size;
        }
    }
}

}  // namespace
}  // namespace kelvoran::testing
