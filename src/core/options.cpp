/*
 * Turns the parameter string into Options in three steps, each of which searches the same text
 * again. take_listing_options has to run first, because it sets parm_text, which the other two
 * steps read. Switches are plain searches; values go through value_after, and numbers also through
 * number_after, which gives nothing for an absent option and throws for a bad one. parm_text is a
 * view, so the string passed in has to outlive the later steps.
 */
#include "core/options.hpp"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "core/text/text.hpp"
#include "platform/host.hpp"

namespace kelvoran {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr Count lowest = std::numeric_limits<Count>::min();
constexpr Count highest = std::numeric_limits<Count>::max();

bool has(const Options& options, std::string_view keyword) {
    return options.parm_text.find(keyword) != npos;
}

// What follows the first `opening`, such as "LL(", up to ")" or else to the end.
std::optional<std::string_view> value_after(const Options& options, std::string_view opening) {
    const std::size_t start = options.parm_text.find(opening);
    if (start == npos) {
        return std::nullopt;
    }
    const std::string_view rest = options.parm_text.substr(start + opening.size());
    // Without a ")" the find gives npos, and substr then takes all that is left.
    return rest.substr(0, rest.find(')'));
}

std::optional<Count> number_after(const Options& options, std::string_view opening,
                                  Count least = lowest, Count most = highest) {
    const auto value = value_after(options, opening);
    if (!value) {
        return std::nullopt;
    }
    const auto refuse = [&](const std::string& cause) {
        return Failure("option " + std::string(opening).append(*value) + "): " + cause);
    };

    std::string_view digits = trim_blanks(*value);
    // from_chars takes a "-" but no "+", so a plus sign is removed first. "+-5" keeps its plus and
    // is refused; otherwise it would pass as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.remove_prefix(1);
    }
    Count number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Tested before the overflow, since from_chars passes over all the digits even when they do
    // not fit: a huge number with an "x" behind it is not a number, and without the "x" it has too
    // many digits. An empty value, as in "LL()", ends here too.
    if (error == std::errc::invalid_argument || end != digits.data() + digits.size()) {
        throw refuse("not a decimal number");
    }
    if (error == std::errc::result_out_of_range) {
        throw refuse("too many digits");
    }
    if (number < least) {
        throw refuse("must be at least " + std::to_string(least));
    }
    if (number > most) {
        throw refuse("must be at most " + std::to_string(most));
    }
    return number;
}

std::string_view line_end_named(std::string_view name) {
    // Only trailing blanks are dropped, so " LF" names no line end. For a blank name npos + 1
    // wraps to 0 and leaves it empty.
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    if (name == "CR") {
        return "\r";
    }
    if (name == "LF") {
        return "\n";
    }
    return name == "CRLF" ? "\r\n" : "";
}

}  // namespace

Options take_listing_options(std::string_view parameter_string) {
    Options options;
    // Without a "/" parm_text stays empty, and all options keep their defaults. "A/B/C" gives
    // "B/C".
    if (const std::size_t slash = parameter_string.find('/'); slash != npos) {
        options.parm_text = parameter_string.substr(slash + 1);
    }
    options.line_width = number_after(options, "LL(", 1, 32'000).value_or(options.line_width);
    options.page_length = number_after(options, "PL(", 1, 32'767).value_or(options.page_length);
    options.opt_compact = has(options, "COMPACT");
    options.opt_w2 = has(options, "W2");
    options.opt_log = has(options, "LOG");
    options.opt_nowarn = has(options, "NOWARN");
    return options;
}

// STREAM needs no search: it is the mode in force without LINE and RECORD.
void take_input_options(Options& options) {
    options.opt_modca = has(options, "MODCA");
    options.opt_cdp = has(options, "CDP");
    options.opt_nonvalid = has(options, "NONVALID");
    options.opt_line = has(options, "LINE");
    options.opt_record = has(options, "RECORD");
    // Only the first RECORD can carry a length.
    if (options.parm_text.find("RECORD") == options.parm_text.find("RECORD(")) {
        options.opt_lrecl = number_after(options, "RECORD(", lowest, 32'767).value_or(0);
    }
    if (const auto name = value_after(options, "NEWLINE(")) {
        options.opt_newline = line_end_named(*name);
    }
}

void take_range_options(Options& options) {
    // No bounds are passed, since zero and negative values just mean no limit.
    options.opt_pagest = number_after(options, "PAGEST(").value_or(0);
    options.opt_pagend = number_after(options, "PAGEND(").value_or(0);
    options.opt_recst = number_after(options, "RECST(").value_or(0);
    options.opt_recend = number_after(options, "RECEND(").value_or(0);
}

}  // namespace kelvoran
