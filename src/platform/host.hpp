// All that a run needs of the system it runs on. The program fills it from the operating system;
// tests and the fuzzer fill it from memory.
#pragma once

#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelvoran {

// A failure that has no text in the listing. Its text names the option or file and the cause.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The listing cannot be opened or written, so not even the end-of-run lines are tried.
struct OutputFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Standard output is a pipe whose reader has seen enough, as `head` does. Nobody needs telling.
struct ReaderGone : OutputFailure {
    using OutputFailure::OutputFailure;
};

// Reads into the buffer and tells how many bytes came, 0 at the end. Throws Failure.
using Reader = std::function<std::size_t(std::span<char>)>;

// Where the listing goes. Both functions throw OutputFailure.
struct Writer {
    std::function<void(std::string_view)> write;
    std::function<void()> close;
    bool named_file = false;
};

struct Host {
    std::string parameter_string;
    bool input_named = false;
    std::function<std::optional<Reader>()> open_input;
    std::function<Writer()> open_listing;  // throws OutputFailure
    std::function<void(std::string_view)> report_failure;
    std::tm now{};
};

// The real system, for the arguments after the program's name.
Host system_host(std::span<char* const> arguments);

}  // namespace kelvoran
