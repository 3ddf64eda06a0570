#include "core/listing.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kelvoran {
namespace {

// Holds the widest line there can be.
constexpr std::size_t buffer_size = 0x10000;

constexpr Count tab_stops[] = {25, 49, 73, 97, 121};

constexpr std::string_view program_name = " KELVORAN: ";
constexpr std::string_view version = "Version 9.06 for  OS2       ";

// " 03 MAR 2001 / 09:05"
Text<20> datum(const std::tm& now) {
    constexpr Bytes months("JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC");
    return Text<20>(" ", edit(now.tm_mday, "99"), " ", months.slice(3 * now.tm_mon + 1, 3), " ",
                    edit(now.tm_year + 1900, "9999"), " / ", edit(now.tm_hour, "99"), ":",
                    edit(now.tm_min, "99"));
}

}  // namespace

Listing::Listing(Writer writer, Count line_width, Count page_length)
    : writer_(std::move(writer)),
      line_width_(line_width),
      page_length_(page_length),
      buffer_(buffer_size) {}

void Listing::advance(Count lines) {
    if (line_no_ == 0) {
        // The form feed that opens the listing is the first line of its first advance.
        new_page();
        --lines;
    }
    if (line_no_ + lines <= page_length_ || in_page_header_) {
        put_carriage_control(lines);
        line_no_ += lines;
        columns_used_ = 0;
    } else if (page_headers_) {
        put_page_header();
    } else {
        new_page();
    }
}

void Listing::new_page() {
    emit("\f");
    line_no_ = 1;
    columns_used_ = 0;
}

void Listing::put_banner(const std::tm& now) {
    put_line(1, "  ", datum(now), "  ", padded<48>("Decodes and checks MO:DCA (AFP) print files,"),
             "  ", padded<44>("structured field by structured field"));
    put_line(1, program_name, " ", version, blanks(8), "MO:DCA Datastream Analyser");
    put_text_at(100, "COMPILED: 26.APR.99 15:49:13");
    put_line(1, " For more information see VRO-FORM: QX58-1937 \"MO:DCA REFERENCE\"");
    put_line_after(3, 1, " STARTING...");
}

void Listing::close() {
    flush();
    writer_.close();
}

// A full line stays current until a further character needs the next one.
void Listing::write(std::string_view text) {
    if (std::ssize(text) > line_width_ - columns_used_) [[unlikely]] {
        text = wrap(text);
    }
    columns_used_ += std::ssize(text);
    emit(text);
}

// Writes the part of a text that fills lines, and returns the rest.
std::string_view Listing::wrap(std::string_view text) {
    while (std::ssize(text) > line_width_ - columns_used_) {
        const auto room = static_cast<std::size_t>(line_width_ - columns_used_);
        emit(text.substr(0, room));
        text.remove_prefix(room);
        advance(1);
    }
    return text;
}

// An advance of one line and a move to the column. Nearly every line is simply the next one of its
// page and not indented far: a copy of a fixed size, cut back, is the quickest way there.
void Listing::start_line(Count column) {
    constexpr std::string_view line_lead = "\n                                               ";
    const bool next_on_page = line_no_ > 0 && line_no_ < page_length_;
    if (!next_on_page || column < 1 || column > std::min(line_width_, std::ssize(line_lead))) {
        advance(1);
        move_to(column);
        return;
    }
    if (writer_.named_file) {
        *reserve(1) = '\r';
    }
    std::memcpy(reserve(line_lead.size()), line_lead.data(), line_lead.size());
    buffered_ -= line_lead.size() - static_cast<std::size_t>(column);
    ++line_no_;
    columns_used_ = column - 1;
}

void Listing::move_to(Count column) {
    const Count columns_before = column >= 1 && column <= line_width_ ? column - 1 : 0;
    if (columns_used_ > columns_before) {
        advance(1);
    }
    const auto gap = static_cast<std::size_t>(columns_before - columns_used_);
    std::fill_n(reserve(gap), gap, ' ');
    columns_used_ = columns_before;
}

void Listing::move_to_tab_stop() {
    if (columns_used_ > 0) {
        const auto* stop = std::ranges::upper_bound(tab_stops, columns_used_);
        move_to(stop != std::end(tab_stops) ? *stop : 1);
    }
}

// On a narrow or short page the header may take more lines than the page has. It takes them
// all the same, or it would ask for a header of its own.
void Listing::put_page_header() {
    in_page_header_ = true;
    new_page();
    put_text(program_name, version);
    put_text_at(110, "Page: ", edit(++page_no_, "ZZ,ZZ9"));
    advance(1);
    in_page_header_ = false;
}

// One control moves at most three lines.
void Listing::put_carriage_control(Count lines) {
    for (; lines >= 3; lines -= 3) {
        emit("\r\n\n\n");
    }
    if (lines == 2) {
        emit("\r\n\n");
    } else if (lines == 1) {
        if (writer_.named_file) {
            emit("\r");
        }
        emit("\n");
    }
}

char* Listing::reserve(std::size_t count) {
    if (count > buffer_size - buffered_) {
        flush();
    }
    return buffer_.data() + std::exchange(buffered_, buffered_ + count);
}

void Listing::emit(std::string_view bytes) {
    copy_text(bytes, reserve(bytes.size()));
}

void Listing::flush() {
    writer_.write({buffer_.data(), std::exchange(buffered_, 0)});
}

}  // namespace kelvoran
