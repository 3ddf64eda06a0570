// Stream:   [X'5A'] length (2, counting itself) and the rest of the field, one after another.
// Records:  of a fixed length, or each behind a length (2, not counting itself).
// Lines:    each up to its line end.
#include "core/input.hpp"

#include <optional>
#include <string_view>

#include "core/messages.hpp"
#include "core/text/numbers.hpp"

namespace kelvoran {
namespace {

// Nothing at the end of the input.
using Unit = std::optional<Bytes>;

constexpr Count max_field_length = 0x7FFF;

constexpr std::string_view type_codes =
    "\x8C\xA0\xA2\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAE\xAF\xB0\xB1\xB2\xB4\xEC\xEE";
constexpr std::string_view category_codes =
    "\x5F\x6B\x77\x7B\x87\x88\x89\x8A\x90\x92\x9B\xA7\xA8\xAD\xAF\xBB"
    "\xC3\xC4\xC6\xC7\xC9\xCB\xCC\xCD\xCE\xD8\xDF\xEA\xEB\xEE\xFB";

Place next_place(const Context& ctx) {
    return {ctx.input.buffer.stream_offset(), ctx.field.sf_seq};
}

void give_up(Context& ctx, std::string_view what, Place place) {
    emsg(ctx, Severity::fatal,
         MsgText(what, " AT OFFSET ", right(place.offset, 6), " RECORD ", right(place.sf_seq, 6)));
}

// A unit that the file cuts short is delivered as far as it goes, for the field loop to report.
Bytes take_up_to(Context& ctx, Count length) {
    ReadBuffer& buffer = ctx.input.buffer;
    return buffer.take(buffer.peek(length).size(), ctx.options.opt_cdp);
}

bool looks_like_id(Bytes id) {
    const auto among = [](std::string_view codes, std::uint8_t code) {
        return codes.find(static_cast<char>(code)) != std::string_view::npos;
    };
    return id[1] == 0xD3 && among(type_codes, id[2]) && among(category_codes, id[3]);
}

// The first field decides whether the fields of the whole stream have introducers.
void sniff(Context& ctx) {
    const Bytes start = ctx.input.buffer.peek(6);
    ctx.input.has_intro = start[1] == introducer && looks_like_id(start.from(4));
    ctx.options.opt_modca = looks_like_id(start.from(3));
    if (ctx.options.opt_modca) {
        ctx.options.opt_cdp = true;
    } else if (!ctx.input.has_intro) {
        emsg(ctx, Severity::fatal, MsgText("STREAM/MODCA SELECTED BUT DATASTREAM UNIDENTIFIED."));
    }
}

// The bytes that the field at `start` occupies, or 0 when no field can begin there.
Count field_length(Bytes start, bool has_intro) {
    const Count intro_len = has_intro ? 1 : 0;
    const Count length = start.stdez(intro_len + 1, 2);
    const bool valid = (!has_intro || start[1] == introducer) && start.size() >= intro_len + 2 &&
                       length > 0 && length <= max_field_length;
    return valid ? intro_len + length : 0;
}

Unit get_modca(Context& ctx) {
    if (ctx.input.recs_read == 0) {
        sniff(ctx);
    }
    const Bytes start = ctx.input.buffer.peek(3);
    if (start.empty()) {
        return std::nullopt;
    }
    const Count length = field_length(start, ctx.input.has_intro);
    if (length == 0) {
        give_up(ctx, "INVALID STRUCTURED FIELD", next_place(ctx));
    }
    return take_up_to(ctx, length);
}

Unit get_fixed_record(Context& ctx) {
    const Count length = ctx.options.opt_lrecl;
    if (ctx.input.buffer.peek(length).size() < length) {
        return std::nullopt;
    }
    return take_up_to(ctx, length);
}

// A record cut short need not hold a field that shows it, so the next call reports the cut.
Unit get_variable_record(Context& ctx) {
    Input& input = ctx.input;
    const Bytes prefix = input.buffer.peek(2);
    if (input.cut_record || prefix.size() == 1) {
        give_up(ctx, "RECORD CUT SHORT", input.cut_record.value_or(next_place(ctx)));
    }
    if (prefix.empty()) {
        return std::nullopt;
    }
    const Count length = prefix.stdez(1, 2);
    if (length > max_unit) {
        give_up(ctx, "RECORD TOO LONG", next_place(ctx));
    }
    if (input.buffer.peek(2 + length).size() < 2 + length) {
        input.cut_record = next_place(ctx);
    }
    input.buffer.skip(2);
    return take_up_to(ctx, length);
}

Unit get_line(Context& ctx) {
    const std::string_view ahead = ctx.input.buffer.peek(ReadBuffer::max_peek);
    if (ahead.empty()) {
        return std::nullopt;
    }
    const std::string_view line_end = ctx.options.opt_newline;
    const Count length = std::ssize(ahead.substr(0, ahead.find(line_end)));
    if (length > max_unit) {
        give_up(ctx, "LINE TOO LONG", next_place(ctx));
    }
    const Bytes line = take_up_to(ctx, length);
    if (length < std::ssize(ahead)) {  // the last line may lack its end
        ctx.input.buffer.skip(std::ssize(line_end));
    }
    return line;
}

Unit get_unit(Context& ctx) {
    if (ctx.options.opt_record) {
        return ctx.options.opt_lrecl > 0 ? get_fixed_record(ctx) : get_variable_record(ctx);
    }
    return ctx.options.opt_line ? get_line(ctx) : get_modca(ctx);
}

}  // namespace

void next_field(Context& ctx) {
    Input& input = ctx.input;
    Unit unit;
    do {
        unit = get_unit(ctx);
        ++input.recs_read;
    } while (unit && input.recs_read < ctx.options.opt_recst);

    if (!unit || past_record_range(ctx)) {
        input.end_of_data = true;
        ctx.field.sf_data = {};
        return;
    }
    ctx.field.sf_data = *unit;
    ++ctx.field.sf_seq;
}

bool past_record_range(const Context& ctx) {
    return ctx.options.opt_recend > 0 && ctx.input.recs_read > ctx.options.opt_recend;
}

}  // namespace kelvoran
