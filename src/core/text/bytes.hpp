// The one view through which every byte of the input is read. It alone checks bounds: past the
// bytes present a number reads X'00', a sub-view stops short and a walk ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace kelvoran {

// Positions, lengths, columns and counts. Signed, since a length worked out from a damaged file
// may be negative; 64-bit, since files outgrow 32.
using Count = std::int64_t;

class Groups;

// Positions count from 1, as the layouts of the data stream do.
class Bytes {
public:
    constexpr Bytes() = default;
    constexpr explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    // The bytes as they stand, for the listing.
    constexpr operator std::string_view() const { return bytes_; }

    constexpr Count size() const { return std::ssize(bytes_); }
    constexpr bool empty() const { return bytes_.empty(); }

    constexpr std::uint8_t operator[](Count pos) const {
        return holds(pos) ? static_cast<std::uint8_t>(bytes_[offset(pos)]) : 0;
    }

    // At most `len` bytes from `pos`; none for a length below 1.
    constexpr Bytes slice(Count pos, Count len) const {
        if (!holds(pos) || len < 1) {
            return {};
        }
        const auto count = static_cast<std::size_t>(std::min(len, size() - pos + 1));
        return Bytes({bytes_.data() + offset(pos), count});
    }
    constexpr Bytes between(Count pos, Count last) const { return slice(pos, last - pos + 1); }
    constexpr Bytes from(Count pos) const {
        return holds(pos) ? Bytes(bytes_.substr(offset(pos))) : Bytes();
    }
    constexpr Bytes first(Count len) const { return slice(1, len); }

    // What follows a leading item of `len` bytes: nothing, when its length would not move a walk
    // on.
    constexpr Bytes after(Count len) const { return len < 1 ? Bytes() : from(len + 1); }

    // An unsigned big-endian number, kept to 32 bits: from X'80000000' up it comes out negative.
    constexpr std::int32_t stdez(Count pos, Count len) const {
        if (len == 2) {  // nearly every number, and worth not looping for
            return (*this)[pos] << 8 | (*this)[pos + 1];
        }
        std::uint32_t value = 0;
        for (Count at = pos; at < pos + len; ++at) {
            value = value << 8 | (*this)[at];
        }
        return static_cast<std::int32_t>(value);
    }

    // A big-endian two's-complement number of 1 to 4 bytes.
    constexpr std::int32_t signed_value(Count pos, Count len) const {
        const Count unused_bits = 32 - 8 * len;
        return stdez(pos, len) << unused_bits >> unused_bits;
    }

    // The repeating groups that begin at `pos` and every `step` bytes after it, up to `last_start`.
    constexpr Groups groups(Count pos, Count step, Count last_start) const;
    // Likewise, as long as a group is there in full.
    constexpr Groups whole_groups(Count pos, Count step) const;

private:
    // The offset of a position below 1 wraps round, beyond any size.
    constexpr bool holds(Count pos) const { return offset(pos) < bytes_.size(); }
    static constexpr std::size_t offset(Count pos) { return static_cast<std::size_t>(pos) - 1; }

    std::string_view bytes_;
};

struct Group {
    Count number;  // from 1
    Bytes bytes;   // to the end of the data: a group shorter than its layout reads on into the next
};

// A walk over repeating groups, for a range-based `for`. With a step of 0 there are none.
class Groups {
public:
    constexpr Groups(Bytes data, Count pos, Count step, Count last_start)
        : data_(data), pos_(pos), step_(step), last_start_(std::min(last_start, data.size())) {}

    constexpr Groups begin() const { return *this; }
    static constexpr std::default_sentinel_t end() { return {}; }

    constexpr bool operator==(std::default_sentinel_t /*end*/) const {
        return step_ < 1 || pos_ > last_start_;
    }
    constexpr Group operator*() const { return {number_, data_.from(pos_)}; }
    constexpr void operator++() {
        pos_ += step_;
        ++number_;
    }

private:
    Bytes data_;
    Count pos_;
    Count step_;
    Count last_start_;
    Count number_ = 1;
};

constexpr Groups Bytes::groups(Count pos, Count step, Count last_start) const {
    return {*this, pos, step, last_start};
}

constexpr Groups Bytes::whole_groups(Count pos, Count step) const {
    return groups(pos, step, size() - step + 1);
}

}  // namespace kelvoran
