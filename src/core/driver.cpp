/*
 * Carries out a run and turns its outcome into an exit status. The options are taken in three
 * steps: those of the listing before it is opened, those of the input before the reader is opened,
 * and those of the range just before the field loop. All steps share one Context. Exceptions from
 * the analysis are caught close to it, so that the closing lines are still printed; the rest are
 * caught in run.
 */
#include "core/driver.hpp"

#include <new>
#include <utility>

#include "core/messages.hpp"
#include "core/text/numbers.hpp"

namespace kelvoran {
namespace {

constexpr int status_clean = 0;
constexpr int status_warnings = 4;
constexpr int status_errors = 8;

constexpr std::string_view no_memory = "out of memory";

// False when the run has to end at once; the listing then says why.
bool open_input(Context& ctx, const Host& host) {
    take_input_options(ctx.options);
    // An empty opt_newline is the sign that the NEWLINE option was not valid.
    if (ctx.options.opt_newline.empty()) {
        put_fatal_message(ctx.listing, "Invalid NEWLINE values: Valid values CR, LF, CRLF");
        return false;
    }
    if (!host.input_named) {
        // Control goes on to the line about the missing DD, so this case prints both lines. A
        // reader that could not be opened prints only the second.
        put_fatal_message(ctx.listing, "Missing DDname environment variable ");
    } else if (auto reader = host.open_input()) {
        ctx.input.buffer = ReadBuffer(std::move(*reader));
        return true;
    }
    ctx.listing.put_items_after(2, " \"//IN   DD DSN=...\" MISSING.");
    return false;
}

// False when a fatal message, an error that met the limit or a failure ended the analysis. None of
// them is counted as an error.
bool analyse(Context& ctx, const Host& host, DispatchTable dispatch) {
    try {
        ctx.listing.set_page_headers(true);
        ctx.listing.put_banner(host.now);
        take_range_options(ctx.options);
        field_loop(ctx, dispatch);
        return true;
    } catch (const AnalysisEnded& ended) {
        // An end that is not marked as failed counts as a finished analysis, and the status then
        // depends on the counts.
        return !ended.failed;
    } catch (const Failure& failure) {
        host.report_failure(failure.what());
    } catch (const std::bad_alloc&) {
        host.report_failure(no_memory);
    }
    return false;
}

// Also called after an analysis that broke off, so the counts then cover what was read up to that
// point.
void put_end_of_run(Context& ctx) {
    Listing& listing = ctx.listing;
    listing.set_page_headers(false);
    if (ctx.options.opt_log) {
        logrept(listing, ctx.statistics);
    } else {
        listing.put_items_after(5, " WITH PARM='/LOG' YOU WILL GET AN ADDITIONAL REPORT.");
    }
    listing.put_line(1, "ERRORS=", right(ctx.errors, 9), ";");
    listing.put_line(1, "WARNINGS=", right(ctx.warnings, 9), ";");
    listing.put_items_after(2, "...READY");
}

int run_with_listing(Context& ctx, const Host& host, DispatchTable dispatch) {
    if (!open_input(ctx, host)) {
        return status_errors;
    }
    const bool finished = analyse(ctx, host, dispatch);
    put_end_of_run(ctx);
    // Tested apart from the count because a run can break off with no error counted. Errors
    // outrank warnings: one error and three warnings give 8, three warnings alone give 4.
    if (!finished || ctx.errors > 0) {
        return status_errors;
    }
    return ctx.warnings > 0 ? status_warnings : status_clean;
}

}  // namespace

int run(const Host& host, DispatchTable dispatch) {
    try {
        const Options options = take_listing_options(host.parameter_string);
        Context ctx{options, Listing(host.open_listing(), options.line_width, options.page_length)};
        const int status = run_with_listing(ctx, host, dispatch);
        // Closed inside the try block, so an exception raised while closing replaces the status
        // with 8.
        ctx.listing.close();
        return status;
    } catch (const ReaderGone&) {
        // Ends with status 8 but, unlike the cases below, without a call of report_failure.
        return status_errors;
    } catch (const std::bad_alloc&) {
        host.report_failure(no_memory);
    } catch (const std::exception& failure) {
        host.report_failure(failure.what());
    }
    return status_errors;
}

}  // namespace kelvoran
