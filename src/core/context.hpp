// The whole state of a run. Whatever outlives one call of a procedure lives here.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/field_table.hpp"
#include "core/fonts.hpp"
#include "core/listing.hpp"
#include "core/nest_rules.hpp"
#include "core/options.hpp"
#include "core/read_buffer.hpp"
#include "core/statistics.hpp"
#include "core/text/bytes.hpp"
#include "core/text/code_pages.hpp"
#include "core/text/text.hpp"

namespace kelvoran {

// Where a unit begins in the input, and how many were delivered before it.
struct Place {
    Count offset = 0;
    Count sf_seq = 0;
};

// A unit is what the reader delivers: a structured field, a record or a line.
struct Input {
    ReadBuffer buffer;
    bool has_intro = false;  // stream mode: the fields in the file begin with X'5A'
    Count recs_read = 0;     // units, those passed over for RECST included
    Count page_count = 0;
    std::optional<Place> cut_record;  // the variable record within which the file ends
    bool end_of_data = false;
};

// Introducer (1), length (2-3), id (4-6), flags (7), sequence number (8-9).
constexpr Count field_header_size = 9;

struct Field {
    Count sf_seq = 0;
    const SfTableRow* sf_row = nullptr;
    // The unit as delivered; by the time a formatter runs, only what follows the field's header.
    Bytes sf_data;
    // What the length field promises. A field cut short or with an extension has fewer bytes than
    // this, a padded record has more, and a length field below 8 makes it negative.
    Count data_len = 0;
    Count own_len = 0;   // of data_len, what lies behind any extension; never negative
    Count head_len = 0;  // of the sequence number and colon that begin the heading

    // With its introducer, by the length field.
    Count size() const { return field_header_size + data_len; }
    // The data without any padding of its record.
    Bytes own_data() const { return sf_data.first(own_len); }
    // Whether bytes are missing at its end, so that the next field does not follow on from it.
    bool cut_short() const { return sf_data.size() < own_len; }
};

constexpr Count no_open_group = -1;

// One open Begin/End group, or the top level. Small, since a file can nest without limit.
struct Level {
    const NestRule* rule = nullptr;
    Count outer_start = no_open_group;  // of the enclosing group of the same kind
    std::uint32_t marks = 0;            // a bit for each entry of the rule whose field has come
    Cpgid cpgid = ebcdic_cpgid;
    std::uint8_t group = 0;
};

// Where groups of one kind began, on the scale of Nesting::field_bytes.
struct GroupStart {
    Count innermost_open = no_open_group;
    Count latest = 0;
};

struct Nesting {
    const NestRules* nest_rules = &default_rules();
    std::deque<Level> allowed_stack;  // the top level first
    Count field_bytes = 0;            // of all the fields so far
    std::array<GroupStart, last_group + 1> group_starts;
};

// From the object area triplets, for the object area descriptor.
struct ObjectArea {
    std::int32_t oa_xunits = 0;
    std::int32_t oa_yunits = 0;
    std::int32_t oa_xsize = 0;
    std::int32_t oa_ysize = 0;
};

// A font's name map, which may be spread over several fields.
struct NameMap {
    Count fnn_glen = 0;
    Count fnn_data_count = 0;
    Count fnn_name_count = 0;
    std::string fnn_buf;  // grows with the data that arrives
};

// What the control field of a font or a code page says about the fields that follow it.
struct FontResource {
    std::uint8_t font_tech = 0;
    Count pattern_align = 0;
    Count fno_glen = 0;
    Count fni_glen = 0;
    Count fnp_glen = 0;
    Count fnm_glen = 0;
    Count cpi_glen = 0;
    std::optional<NameMap> name_map;  // while it is being collected
};

// The first bytes of a drawing order, which tell its length.
using OrderHead = Text<4>;

struct Graphics {
    std::uint8_t coord_type = 0;
    Count order_carry = 0;  // bytes of the last drawing order that lie in the fields to come
    OrderHead order_head;  // in place of that count, while too little of the order has come to tell
};

// An element of an image segment, as long as its length byte can make it.
using ImageElement = Text<2 + 0xFF>;

using ListLine = Text<1024>;

struct Context {
    Options options;
    Listing listing;
    Input input{};
    Field field{};

    ListLine list_line{};  // the line being built for the current field
    Count level = 0;       // of indentation: the groups open around the current field

    Nesting nesting{};
    Cpgid cur_cpgid = ebcdic_cpgid;
    Fonts fonts{};

    Count errors = 0;
    Count warnings = 0;
    Statistics statistics{};

    ObjectArea object_area{};
    FontResource font_resource{};
    Graphics graphics{};
    Count ipd_skip = 0;            // image data that lies in the fields to come, when above 0
    ImageElement split_element{};  // the start of one that a field to come is to complete
    Count lnd_count = 0;           // line descriptors since the last count field
};

// The column at which the lines of the current level begin.
inline Count indent(const Context& ctx) {
    return 3 * ctx.level;
}

// The columns left for data beside the indentation and a heading.
inline Count text_room(const Context& ctx) {
    return ctx.options.line_width - (indent(ctx) + 36);
}

// Prints the line being built as it stands, and empties it.
inline void flush_line(Context& ctx, Count column) {
    ctx.listing.put_line(column, ctx.list_line);
    ctx.list_line.clear();
}

}  // namespace kelvoran
