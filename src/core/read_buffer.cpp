/*
 * Reads the input in blocks and hands out views straight into its buffer, so fields need no copy.
 * Unread bytes lie between begin_ and end_; peek refills until enough are there, and skip and take
 * move begin_ on.
 */
#include "core/read_buffer.hpp"

#include <cstring>
#include <utility>

namespace kelvoran {
namespace {
constexpr std::size_t block_size = 0x20000;
}

ReadBuffer::ReadBuffer(Reader reader)
    : reader_(std::move(reader)), read_buf_(headroom + max_peek + block_size) {}

Bytes ReadBuffer::peek(Count count) {
    // A block is read only with fewer than `count` bytes unread, at most max_peek, so the rest and
    // a full block always fit.
    while (unread().size() < count && !at_end_) {
        read_block();
    }
    return unread().first(count);
}

void ReadBuffer::skip(Count count) {
    begin_ += static_cast<std::size_t>(count);
    stream_offset_ += count;
}

Bytes ReadBuffer::take(Count count, bool add_introducer) {
    std::size_t start = begin_;
    if (add_introducer) {
        read_buf_[--start] = introducer;
    }
    skip(count);
    return Bytes({read_buf_.data() + start, begin_ - start});
}

// Moves what is unread to the front, and reads on behind it.
void ReadBuffer::read_block() {
    const std::size_t kept = end_ - begin_;
    std::memmove(read_buf_.data() + headroom, read_buf_.data() + begin_, kept);
    begin_ = headroom;
    end_ = headroom + kept;

    const std::size_t read_len = reader_(std::span(read_buf_).subspan(end_, block_size));
    end_ += read_len;
    at_end_ = read_len == 0;
}

}  // namespace kelvoran
