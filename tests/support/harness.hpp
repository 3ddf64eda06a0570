// Bytes in, listing out, through the whole analyser.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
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

// A run of bytes spread over three fields, of which the second holds one byte or none.
struct Split {
    std::string input;
    std::size_t cut;
    std::size_t middle;

    // The number of the field that holds the byte at an offset in the run.
    int field_of(std::size_t offset) const;
};

// At every position, with and without extensions.
std::vector<Split> every_split(std::size_t id, const std::string& bytes);

// What the fields of a listing show, line by line and trimmed, each behind its field's number.
using Shown = std::vector<std::pair<int, std::string>>;
Shown shown_by_field(const Outcome& outcome);

}  // namespace kelvoran::testing
