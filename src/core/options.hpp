// The options. Each is found by searching the parameter string for its keyword, so they need no
// order and no separators. They are taken in three steps, because how much of the listing a bad
// value leaves depends on when it is met; each step throws Failure for one.
#pragma once

#include <string_view>

#include "core/text/bytes.hpp"

namespace kelvoran {

struct Options {
    std::string_view parm_text;  // the parameter string after its first "/"

    Count line_width = 132;
    Count page_length = 60;
    bool opt_compact = false;
    bool opt_w2 = false;
    bool opt_log = false;
    bool opt_nowarn = false;
    bool opt_nonvalid = false;

    bool opt_record = false;
    bool opt_line = false;
    Count opt_lrecl = 0;                  // above 0 for fixed records
    std::string_view opt_newline = "\n";  // empty after a value that names no line end
    // In stream mode the first field has the last word on these two.
    bool opt_modca = false;
    bool opt_cdp = false;

    // A limit counts when it is above 0.
    Count opt_pagest = 0;
    Count opt_pagend = 0;
    Count opt_recst = 0;
    Count opt_recend = 0;
};

// Before the listing is opened.
Options take_listing_options(std::string_view parameter_string);
// Before the input is opened.
void take_input_options(Options& options);
// After the banner.
void take_range_options(Options& options);

}  // namespace kelvoran
