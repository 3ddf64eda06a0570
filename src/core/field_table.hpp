// The structured fields that the analyser knows, and how the field loop treats each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kelvoran {

// What follows the sequence number in a field's heading.
enum class Label : std::uint8_t { none, abbr, name };

// What a field does to its entry in the allowed list of the group it stands in.
enum class Mark : std::uint8_t {
    free,  // nothing
    once,  // satisfies the entry and uses it up
    many,  // satisfies the entry and may come again
};

enum class Display : std::uint8_t {
    text,       // the data as it stands
    long_text,  // likewise, cut to the line and then with its length
    hex,        // the data in hex, cut to the line
    long_hex,   // likewise, with its length when cut
    constant,   // the data in hex, marked as a constant
    begin,      // opens a group
    end,        // closes a group
    decoded,    // by the formatter for its abbreviation
};

// Begin and End fields carry a group number from 1 to this; other fields carry 0.
constexpr std::size_t last_group = 28;

struct SfTableRow {
    std::int32_t id;
    std::string_view abbreviation;
    Label sf_label;
    std::uint8_t sf_skip;  // lines to advance before the field's line; 0 continues the current one
    Mark sf_mark;
    Display sf_class;
    Display sf_class_w2;
    bool sf_valid;  // a MO:DCA field, not one of its neighbours such as font or page definition
    std::uint8_t sf_group;
    std::string_view name;
};

constexpr std::size_t sf_rows = 129;

std::span<const SfTableRow, sf_rows> sf_table();

// The row of a 3-byte id, or null.
const SfTableRow* sf_lookup(std::int32_t id);

// A row's place in the table, from 0.
std::size_t sf_index(const SfTableRow& row);

}  // namespace kelvoran
