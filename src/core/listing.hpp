// The listing writer: lines, columns and pages. A line is written as the carriage control that
// reaches it followed by its text, so nothing follows the last line.
#pragma once

#include <cstddef>
#include <ctime>
#include <string_view>
#include <vector>

#include "core/text/numbers.hpp"
#include "core/text/text.hpp"
#include "platform/host.hpp"

namespace kelvoran {

// Columns count from 1, and one that is not on the line counts as 1. A text that passes the line
// width goes on at column 1 of the next line. Pieces are those of Text, of any length.
class Listing {
public:
    Listing(Writer writer, Count line_width, Count page_length);

    // Goes on where the listing stands.
    template <class... Pieces>
    void put_text(const Pieces&... pieces) {
        (write(pieces), ...);
    }

    // Goes on at a column: of this line, or of the next if the column has been passed.
    template <class... Pieces>
    void put_text_at(Count column, const Pieces&... pieces) {
        move_to(column);
        put_text(pieces...);
    }

    template <class... Pieces>
    void put_line(Count column, const Pieces&... pieces) {
        start_line(column);
        put_text(pieces...);
    }

    template <class... Pieces>
    void put_line_after(Count lines, Count column, const Pieces&... pieces) {
        advance(lines);
        put_text_at(column, pieces...);
    }

    // Each item begins at a tab stop and is followed by a blank.
    template <class... Items>
    void put_items(const Items&... items) {
        ((move_to_tab_stop(), put_text(items, " ")), ...);
    }

    template <class... Items>
    void put_items_after(Count lines, const Items&... items) {
        advance(lines);
        put_items(items...);
    }

    // An advance that overflows the page ends at the top of the next one.
    void advance(Count lines);
    void new_page();

    void put_banner(const std::tm& now);
    // Whether the pages begun by overflow get a header.
    void set_page_headers(bool on) { page_headers_ = on; }

    void close();

private:
    void write(std::string_view text);
    template <Layout Piece>
    void write(const Piece& piece) {
        write(Text<2 * Hex::max_bytes>(piece));  // no Layout is longer
    }
    std::string_view wrap(std::string_view text);
    void start_line(Count column);
    void move_to(Count column);
    void move_to_tab_stop();
    void put_page_header();
    void put_carriage_control(Count lines);
    char* reserve(std::size_t count);
    void emit(std::string_view bytes);
    void flush();

    Writer writer_;
    Count line_width_;
    Count page_length_;

    Count page_no_ = 1;
    Count line_no_ = 0;  // 0 until the first page is begun
    Count columns_used_ = 0;
    bool page_headers_ = false;
    bool in_page_header_ = false;

    std::vector<char> buffer_;
    std::size_t buffered_ = 0;
};

}  // namespace kelvoran
