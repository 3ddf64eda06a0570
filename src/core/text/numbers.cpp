#include "core/text/numbers.hpp"

namespace kelvoran {
namespace {

constexpr std::string_view hex_digits = "0123456789ABCDEF";

}  // namespace

Number edit(Fraction value, Pattern pattern) {
    const std::uint64_t divisor = magnitude(value.denominator);
    const std::uint64_t whole = magnitude(value.numerator) / divisor;
    std::uint64_t decimals = magnitude(value.numerator) % divisor;
    for (int place = 0; place < pattern.decimals; ++place) {
        decimals *= 10;
    }
    return {value.numerator < 0, whole, decimals / divisor, pattern};
}

std::optional<Fraction> physical_size(std::int32_t size, std::int32_t units_per_ten) {
    if (units_per_ten == 0) {
        return std::nullopt;
    }
    // Single precision shows in the listing: 55.1 is held as 55.0999984 and comes out as 55.09.
    const float quotient = static_cast<float>(size) / (static_cast<float>(units_per_ten) / 10);
    return Fraction{static_cast<Count>(static_cast<double>(quotient) * 100), 100};
}

void Hex::write(std::span<char> room) const {
    for (std::size_t digit = 0; digit < room.size(); ++digit) {
        const auto byte = static_cast<std::uint8_t>(bytes[digit / 2]);
        room[digit] = hex_digits[digit % 2 == 0 ? byte / 16 : byte % 16];
    }
}

Text<2> hex_byte(std::uint8_t byte) {
    return Text<2>(hex_digits.substr(byte / 16, 1), hex_digits.substr(byte % 16, 1));
}

}  // namespace kelvoran
