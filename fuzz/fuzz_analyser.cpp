// Runs the whole analyser from memory to memory. An input is four bytes that choose the options,
// then the print file: mode (1), switches (2), line width and page length (3), a number (4).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/driver.hpp"
#include "core/text/tables.hpp"
#include "dispatch.hpp"
#include "support/memory_host.hpp"

namespace kelvoran::testing {
namespace {

// "#" stands for the number.
constexpr std::string_view modes[] = {
    "",          "RECORD",    "RECORD(#)", "LINE",      "NEWLINE(CR)", "NEWLINE(CRLF)",
    "PAGEST(#)", "PAGEND(#)", "RECST(#)",  "RECEND(#)", "LL(#)",       "PL(#)",
};
constexpr Flag switches[] = {
    {0x01, " LOG"}, {0x02, " NOWARN"}, {0x04, " COMPACT"}, {0x08, " NONVALID"},
    {0x10, " W2"},  {0x20, " CDP"},    {0x40, " MODCA"},
};
constexpr Name widths[] = {
    {1, " LL(1)"}, {2, " LL(7)"}, {3, " LL(40)"}, {4, " LL(112)"}, {5, " LL(32000)"}};
constexpr Name lengths[] = {{1, " PL(1)"}, {2, " PL(3)"}, {3, " PL(32767)"}};

constexpr const char* disk_full = "disk full";

std::string parameter_string(Bytes choice) {
    std::string text(modes[choice[1] % std::size(modes)]);
    if (const std::size_t place = text.find('#'); place != std::string::npos) {
        text.replace(place, 1, std::to_string(choice[4]));
    }
    return std::string(Text<200>("/", text, flags_text(choice[2], switches),
                                 name_of(choice[3] & 7, widths, ""),
                                 name_of(choice[3] >> 4 & 3, lengths, "")));
}

// A listing without end is to be found as a timeout, so the two ways of getting a huge listing by
// right are held in check. One is a page header for every few characters.
bool has_tiny_lines(const std::string& parameters) {
    return std::atoi(parameters.c_str() + parameters.find("LL(") + 3) < 20;
}

// The other is a field that repeats one row as often as a count in it says: CCP or FNN.
bool may_repeat_rows(std::string_view file) {
    return file.find("\xD3\xA7\xCA") != std::string_view::npos ||
           file.find("\xD3\xAB\x89") != std::string_view::npos;
}

void analyse(Bytes input) {
    const std::string parameters = parameter_string(input) + " LL(132)";
    const Bytes file = has_tiny_lines(parameters) ? input.slice(5, 500) : input.from(5);

    std::size_t disk_space = may_repeat_rows(file) ? 500'000 : SIZE_MAX;
    const auto write = [&disk_space](std::string_view bytes) {
        if (bytes.size() > disk_space) {
            throw OutputFailure(disk_full);
        }
        disk_space -= bytes.size();
    };
    Host host = memory_host(parameters, memory_reader(file, 4096), write);
    // Any other failure is an exception that should not have been thrown.
    host.report_failure = [](std::string_view text) {
        if (text != disk_full && !text.starts_with("option ")) {
            std::abort();
        }
    };
    const int status = run(host, dispatch_table());
    if (status != 0 && status != 4 && status != 8) {
        std::abort();
    }
}

}  // namespace
}  // namespace kelvoran::testing

// NOLINTNEXTLINE(readability-identifier-naming): the name is the fuzzing engine's
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvoran::testing::analyse(kelvoran::Bytes({reinterpret_cast<const char*>(data), size}));
    return 0;
}
