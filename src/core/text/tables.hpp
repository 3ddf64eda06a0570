// The kinds of constant table that stand beside the decoders, each with its one look-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/text/text.hpp"

namespace kelvoran {

// The text of one value.
struct Name {
    std::int32_t value;
    std::string_view text;
};

constexpr std::optional<std::string_view> find_name(std::int32_t value,
                                                    std::span<const Name> names) {
    for (const Name& name : names) {
        if (name.value == value) {
            return name.text;
        }
    }
    return std::nullopt;
}

constexpr std::string_view name_of(std::int32_t value, std::span<const Name> names,
                                   std::string_view otherwise) {
    return find_name(value, names).value_or(otherwise);
}

// The texts of one flag, which is set when all the bits of its mask are.
struct Flag {
    std::uint8_t mask;
    std::string_view when_set;
    std::string_view when_clear = {};
};

using FlagsText = Text<128>;

// The texts of a flag byte, joined in the order of the table.
inline FlagsText flags_text(std::uint8_t byte, std::span<const Flag> flags) {
    FlagsText text;
    for (const Flag& flag : flags) {
        text.append((byte & flag.mask) == flag.mask ? flag.when_set : flag.when_clear);
    }
    return text;
}

// The one or two code bytes that select a row of a dispatch table.
struct Codes {
    std::uint8_t code;
    std::uint8_t twin = code;
};

// For every byte value, the row that has it among its `codes`, or null.
template <class Row, std::size_t Size>
constexpr std::array<const Row*, 256> index_by_code(const Row (&rows)[Size]) {
    std::array<const Row*, 256> index{};
    for (const Row& row : rows) {
        index[row.codes.code] = &row;
        index[row.codes.twin] = &row;
    }
    return index;
}

}  // namespace kelvoran
