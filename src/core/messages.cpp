/*
 * Prints each message in the frame of its severity and counts warnings and errors apart; the
 * counts, kept in the context, end the run by exception.
 */
#include "core/messages.hpp"

namespace kelvoran {
namespace {
constexpr Count error_limit = 99;
constexpr Count warn_limit = 99;
}  // namespace

void emsg(Context& ctx, Severity severity, const MsgText& text) {
    // Tested before the new message is counted: the 100th error still prints, and the next call of
    // whatever severity prints the limit line instead of its own text.
    if (ctx.errors > error_limit || ctx.warnings > warn_limit) {
        ctx.listing.put_line_after(2, 1, "### Error or Warning Limit Exceeded ###");
        throw AnalysisEnded{.failed = severity != Severity::warning};
    }
    switch (severity) {
        case Severity::warning:
            // Suppressed warnings don't count towards the limit.
            if (!ctx.options.opt_nowarn) {
                ctx.listing.put_line_after(2, 1, ">>>WARNING: ", text, " <<<");
                ++ctx.warnings;
            }
            break;
        case Severity::error:
            ctx.listing.put_line_after(2, 1, "###ERROR: ", text, " ###");
            ++ctx.errors;
            break;
        case Severity::fatal:
            put_fatal_message(ctx.listing, text);
            throw AnalysisEnded{.failed = true};
    }
}

void put_fatal_message(Listing& listing, std::string_view text) {
    listing.put_line_after(2, 1, "!#!ERROR: ", text, " !#!");
    listing.put_line_after(2, 1, "!#!ERROR: THE ANALYZER CANNOT CONTINUE !#!");
}

}  // namespace kelvoran
