// The one buffer between the input file and the formatters. Fields are analysed where they lie.
#pragma once

#include <cstddef>
#include <vector>

#include "core/text/bytes.hpp"
#include "platform/host.hpp"

namespace kelvoran {

// The byte in front of every structured field.
constexpr char introducer = 0x5A;

// The largest field, of length X'7FFF', with its introducer.
constexpr Count max_unit = 0x8000;

// A view that it hands out lasts until the next call of `peek`.
class ReadBuffer {
public:
    // A unit with its length prefix or its line end.
    static constexpr Count max_peek = max_unit + 2;

    ReadBuffer() = default;
    explicit ReadBuffer(Reader reader);

    // The next `count` bytes, at most max_peek; fewer only at the end of the input.
    Bytes peek(Count count);

    // Passes over bytes that `peek` has shown.
    void skip(Count count);

    // Likewise, and hands them out, with an introducer put in front if asked.
    Bytes take(Count count, bool add_introducer);

    // Of the next byte, from 0 at the start of the input.
    Count stream_offset() const { return stream_offset_; }

private:
    Bytes unread() const { return Bytes({read_buf_.data() + begin_, end_ - begin_}); }
    void read_block();

    // The place before the first unread byte is always free to take an introducer.
    static constexpr std::size_t headroom = 1;

    Reader reader_;
    std::vector<char> read_buf_;
    std::size_t begin_ = headroom;
    std::size_t end_ = headroom;
    bool at_end_ = false;
    Count stream_offset_ = 0;
};

}  // namespace kelvoran
