#include "core/text/text.hpp"

namespace kelvoran {
namespace {

constexpr auto npos = std::string_view::npos;

// Two moves of a fixed size, overlapping as far as need be, cover any length up to twice that size.
template <std::size_t Size>
void copy_ends(std::string_view text, char* to) {
    const std::size_t tail = text.size() - Size;
    std::memcpy(to, text.data(), Size);
    std::memcpy(to + tail, text.data() + tail, Size);
}

}  // namespace

// Not inlined: the compiler would see the long cases beside short buffers, and warn.
[[gnu::noinline]] void copy_text(std::string_view text, char* to) {
    const std::size_t size = text.size();
    if (size < 4) {
        if (size > 0) {
            to[0] = text[0];
            to[size / 2] = text[size / 2];
            to[size - 1] = text[size - 1];
        }
    } else if (size <= 8) {
        copy_ends<4>(text, to);
    } else if (size <= 16) {
        copy_ends<8>(text, to);
    } else if (size <= 32) {
        copy_ends<16>(text, to);
    } else {
        std::memcpy(to, text.data(), size);
    }
}

std::string_view blanks(Count count) {
    static constexpr std::string_view run =
        "                                                                                ";
    return Bytes(run).first(count);
}

bool is_blank(std::string_view text) {
    return text.find_first_not_of(' ') == npos;
}

Text<max_spaced_text> squeeze_blanks(std::string_view text) {
    // A word that runs into the limit is cut there.
    const std::string_view words = text.substr(0, max_spaced_text);

    Text<max_spaced_text> result(" ");
    std::size_t start = words.find_first_not_of(' ');
    if (start == npos) {
        result.append(" ");
    }
    while (start != npos) {
        const std::size_t end = words.find(' ', start);
        result.append(words.substr(start, end - start), " ");
        start = words.find_first_not_of(' ', end);
    }
    return result;
}

std::string_view trim_blanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == npos) {
        return " ";
    }
    text = text.substr(start, max_spaced_text);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace kelvoran
