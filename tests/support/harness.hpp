// Bytes in, listing out, through the whole analyser.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/fields.hpp"
#include "support/ids.hpp"
#include "support/memory_host.hpp"

namespace kelvoran::testing {

using Lines = std::vector<std::string>;

struct Outcome {
    int status = -1;
    std::string listing;
    Lines failures;  // what goes to standard error

    // The lines between the banner and the end-of-run lines, without the empty ones.
    Lines body() const;
    bool shows(std::string_view text) const { return listing.find(text) != std::string::npos; }
};

// Lines and pages too large to wrap, unless the options say otherwise.
Outcome analyse(std::string_view input, const std::string& options = "");
Outcome analyse(const Reader& reader, const std::string& parameter_string);

std::string blanks(std::size_t count);
std::string warning_line(const std::string& text);
std::string error_line(const std::string& text);

struct Case {
    const char* name;
    std::string input;
    Lines body;
    std::string options = {};
};

void check(std::initializer_list<Case> cases);
// Under NOWARN, for fields that are tried outside the group they belong in.
void check_alone(std::initializer_list<Case> cases);

// The data of one item within a field, in hex, and the text that the item shows.
struct Item {
    std::string data;
    std::string text;
};

// Each item alone in a field behind `lead_data`, and alone on a line behind `lead_text`.
void check_items(std::size_t id, const std::string& lead_data, const std::string& lead_text,
                 std::initializer_list<Item> items);

// Each triplet in a tag element.
void check_triplets(std::initializer_list<Item> items);

}  // namespace kelvoran::testing
