// Bounded texts and the handling of blanks. Nothing here touches the heap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "core/text/bytes.hpp"

namespace kelvoran {

// Like memcpy, but quicker for the few characters that most pieces of a line have.
void copy_text(std::string_view text, char* to);

// A piece of text that is laid out only where it is wanted, such as bytes in hex. `write` fills all
// of the room it is given, which is `size()` characters, or fewer when the text is to be cut.
template <class Piece>
concept Layout = requires(const Piece& piece, std::span<char> room) {
    piece.size();
    piece.write(room);
};

// A text of at most `Capacity` characters; what does not fit is dropped. A piece is a Layout or
// anything that converts to a string view: a literal, a number, bytes, another text.
template <std::size_t Capacity>
class Text {
public:
    Text() = default;

    template <class... Pieces>
    explicit Text(const Pieces&... pieces) {
        append(pieces...);
    }

    operator std::string_view() const { return {chars_, size_}; }
    Count size() const { return static_cast<Count>(size_); }
    Count room() const { return static_cast<Count>(Capacity - size_); }

    template <class... Pieces>
    [[gnu::always_inline]] void append(const Pieces&... pieces) {
        (append_piece(pieces), ...);
    }

    template <class... Pieces>
    void assign(const Pieces&... pieces) {
        clear();
        append(pieces...);
    }

    void clear() { size_ = 0; }

    // Fills what is left of the capacity with blanks.
    void pad() { std::ranges::fill(extend(Capacity), ' '); }

private:
    // Grows by `count` characters, or as many as fit, and hands them over to be filled.
    std::span<char> extend(std::size_t count) {
        const std::span<char> added(chars_ + size_, std::min(count, Capacity - size_));
        size_ += added.size();
        return added;
    }

    template <Layout Piece>
    void append_piece(const Piece& piece) {
        piece.write(extend(piece.size()));
    }

    void append_piece(std::string_view text) {
        const std::span<char> room = extend(text.size());
        copy_text(text.substr(0, room.size()), room.data());
    }

    // A literal that fits is copied in place, at its known length.
    template <std::size_t Size>
    [[gnu::always_inline]] void append_piece(const char (&literal)[Size]) {
        constexpr std::size_t length = Size - 1;
        if (size_ + length <= Capacity) {
            std::memcpy(chars_ + std::exchange(size_, size_ + length), literal, length);
        } else {
            append_piece(std::string_view(literal, length));
        }
    }

    std::size_t size_ = 0;
    char chars_[Capacity];  // set only up to size_
};

// A piece cut, or filled with blanks on the right, to exactly `Width` characters.
template <std::size_t Width, class Piece>
Text<Width> padded(const Piece& piece) {
    Text<Width> result(piece);
    result.pad();
    return result;
}

// A run of blanks, at most 80.
std::string_view blanks(Count count);

bool is_blank(std::string_view text);

// Re-spacing and trimming look no further than this.
constexpr std::size_t max_spaced_text = 999;

// One blank, then every word followed by one blank; two blanks for a text without words.
Text<max_spaced_text> squeeze_blanks(std::string_view text);

// The text without leading and trailing blanks; one blank if nothing else is left.
std::string_view trim_blanks(std::string_view text);

}  // namespace kelvoran
