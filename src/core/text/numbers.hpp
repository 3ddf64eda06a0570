// Numbers laid out in columns. A number never loses a digit or its sign: one that does not fit
// takes the further columns it needs.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/text/bytes.hpp"
#include "core/text/text.hpp"

namespace kelvoran {

// An edit pattern such as "ZZ,ZZ9V.99", taken apart when the program is compiled. Every character
// but V stands for one column:
//   9  a digit                       Z  a digit, blank while it is a leading zero
//   ,  commas every three digits     V. the decimal point; further decimals are cut, not rounded
//   -  like Z                        S  like Z, and "+" before a value that is not negative
// A negative value has "-" just before its first digit in every pattern.
struct Pattern {
    Count width = 0;
    int least_digits = 0;
    int decimals = 0;
    bool commas = false;
    bool plus = false;

    // Plain digits, right-justified.
    constexpr explicit Pattern(Count columns) : width(columns), least_digits(1) {}

    consteval Pattern(const char* picture) {
        bool after_point = false;
        for (const char symbol : std::string_view(picture)) {
            if (std::string_view("9Z,V.-S").find(symbol) == std::string_view::npos) {
                throw std::invalid_argument("not an edit pattern");
            }
            width += symbol == 'V' ? 0 : 1;
            (after_point ? decimals : least_digits) += symbol == '9' ? 1 : 0;
            after_point = after_point || symbol == 'V';
            commas = commas || symbol == ',';
            plus = plus || symbol == 'S';
        }
    }
};

struct Fraction {
    Count numerator;
    Count denominator;  // above 0
};

// The text of a number. Inlined, so that each use is compiled for its own pattern.
class Number {
public:
    // `decimals` are the digits after the point; `gap` is the number of blanks that follow.
    [[gnu::always_inline]] Number(bool negative, std::uint64_t whole, std::uint64_t decimals,
                                  Pattern pattern, Count gap = 0) {
        chars_.fill(' ');
        char* const end = chars_.data() + chars_.size();
        char* first = end - gap;
        if (pattern.decimals > 0) {
            for (int place = 0; place < pattern.decimals; ++place) {
                *--first = take_last_digit(decimals);
            }
            *--first = '.';
        }
        for (int place = 0; whole != 0 || place < pattern.least_digits; ++place) {
            if (pattern.commas && place > 0 && place % 3 == 0) {
                *--first = ',';
            }
            *--first = take_last_digit(whole);
        }
        if (negative || pattern.plus) {
            *--first = negative ? '-' : '+';
        }
        size_ = static_cast<std::size_t>(std::max(end - first, pattern.width + gap));
    }

    operator std::string_view() const { return {chars_.data() + chars_.size() - size_, size_}; }

private:
    static char take_last_digit(std::uint64_t& value) {
        return static_cast<char>('0' + std::exchange(value, value / 10) % 10);
    }

    // Filled from the right. Room for the 19 digits of a count with commas, sign and 5 decimals.
    std::array<char, 32> chars_;
    std::size_t size_;
};

inline std::uint64_t magnitude(Count value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? 0 - bits : bits;
}

[[gnu::always_inline]] inline Number edit(Count value, Pattern pattern) {
    return {value < 0, magnitude(value), 0, pattern};
}

Number edit(Fraction value, Pattern pattern);

// Right-justified in `width` columns.
[[gnu::always_inline]] inline Number right(Count value, Count width) {
    return edit(value, Pattern(width));
}

// The column of a value of `bytes` bytes in a table: `bytes` + 4 wide, at most 8, and one blank.
[[gnu::always_inline]] inline Number num_field(Count value, Count bytes) {
    return {value < 0, magnitude(value), 0, Pattern(std::min<Count>(bytes + 4, 8)), 1};
}

// The same for the unsigned or the signed value at a place in the data.
[[gnu::always_inline]] inline Number sf_num_field(Bytes data, Count pos, Count len) {
    return num_field(data.stdez(pos, len), len);
}

[[gnu::always_inline]] inline Number sf_signed_field(Bytes data, Count pos, Count len) {
    return num_field(data.signed_value(pos, len), len);
}

// A size in inches or centimetres, from the units per ten of them, cut to two decimals. There is
// none for 0 units.
std::optional<Fraction> physical_size(std::int32_t size, std::int32_t units_per_ten);

// The Layout of bytes as two upper-case digits each.
struct Hex {
    static constexpr std::size_t max_bytes = 4999;

    std::string_view bytes;

    std::size_t size() const { return 2 * bytes.size(); }
    void write(std::span<char> room) const;
};

inline Hex hex_text(Bytes bytes) {
    return {bytes.first(Hex::max_bytes)};
}

Text<2> hex_byte(std::uint8_t byte);

}  // namespace kelvoran
