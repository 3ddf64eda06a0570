/*
 * Keeps a stack of the open groups and checks each field against the rule of the innermost one.
 * nest_start pushes the top level, which stays at the bottom; nest_begin pushes a group, and
 * close_level pops it, called by nest_end or by nest_check when a top-level field shows that End
 * fields are missing. ctx.level has to equal the stack's size less one, though nest_begin does not
 * raise it. A Begin field has to be checked before nest_begin pushes its group, or it would be
 * tested against its own rule.
 */
#include "core/nesting.hpp"

#include "core/messages.hpp"

namespace kelvoran {
namespace {

constexpr Count entry_size = 4;

// First the fields that open something of their own, then those that a file may hold outside any
// group. LIN stands for line data.
constexpr NestRule top_level_rule =
    "BDT*BPG*BFN*BCF*BCP*BPS*BMO*BFM*BPM*KQZ*BRG*BR.*BDI*BBC*BII*BIM*BGR*BMG*BNG*BOC*"
    "LIN*IDM*IMM*IPG*IPS*IPO*IOB*PTX*";
// Cuts the rule after "BOC*", so LIN has to stay the first entry of the second part.
constexpr NestRule top_list = top_level_rule.substr(0, top_level_rule.find("LIN"));

Groups entries_of(NestRule rule) {
    return Bytes(rule).groups(1, entry_size, std::ssize(rule));
}

// Entry 1 has mark 1 and entry 3 has mark 4. A rule can thus have at most 32 entries; the
// top-level rule has 28.
std::uint32_t mark_of(const Group& entry) {
    return std::uint32_t{1} << (entry.number - 1);
}

// The mark of the first entry for a field that is not among `used_up`; 0 when there is none.
std::uint32_t find_entry(NestRule rule, std::string_view abbreviation, std::uint32_t used_up = 0) {
    // A field may stand in a rule twice, as PGD does in entries 4 and 12 of default group 24. With
    // the mark of entry 4 in `used_up`, the search goes on to entry 12.
    for (const Group& entry : entries_of(rule)) {
        if (entry.bytes.first(3) == abbreviation && !(used_up & mark_of(entry))) {
            return mark_of(entry);
        }
    }
    return 0;
}

void close_level(Context& ctx) {
    Nesting& nesting = ctx.nesting;
    const Level& closed = nesting.allowed_stack.back();
    // `closed` refers into the stack, so its saved start is put back before the pop. Groups of one
    // kind inside each other form a chain this way.
    nesting.group_starts[closed.group].innermost_open = closed.outer_start;
    nesting.allowed_stack.pop_back();
    ctx.cur_cpgid = nesting.allowed_stack.back().cpgid;
    --ctx.level;
}

void report_missing(Context& ctx, std::string_view abbreviation) {
    emsg(ctx, Severity::error, MsgText("  MISSING STRUCTURED FIELD(S):  ", abbreviation));
    // For a whole group that is missing, its rule says what it should have held.
    for (const SfTableRow& row : sf_table()) {
        if (row.sf_class == Display::begin && row.abbreviation == abbreviation) {
            ctx.listing.put_text(" ", padded<80>((*ctx.nesting.nest_rules)[row.sf_group]));
        }
    }
}

}  // namespace

void nest_start(Nesting& nesting) {
    nesting.allowed_stack.push_back({.rule = &top_level_rule});
}

bool in_top_list(std::string_view abbreviation) {
    return find_entry(top_list, abbreviation) != 0;
}

bool line_data_allowed(const Nesting& nesting) {
    return find_entry(*nesting.allowed_stack.back().rule, "LIN") != 0;
}

void nest_check(Context& ctx) {
    const SfTableRow& row = *ctx.field.sf_row;
    Level& open = ctx.nesting.allowed_stack.back();

    // Mark::once lets an entry serve one field only, and Mark::free leaves no mark at all. A
    // required entry therefore needs a field that is not Mark::free, or nest_end would report it
    // missing.
    const std::uint32_t used_up = row.sf_mark == Mark::once ? open.marks : 0;
    if (const std::uint32_t mark = find_entry(*open.rule, row.abbreviation, used_up); mark != 0) {
        open.marks |= row.sf_mark == Mark::free ? 0 : mark;
    } else if (in_top_list(row.abbreviation)) {
        while (ctx.level > 0) {
            emsg(ctx, Severity::error, MsgText("MISSING \"END\" BLOCK"));
            close_level(ctx);
        }
    } else if (!ctx.options.opt_modca) {
        emsg(ctx, Severity::warning, MsgText("THIS FIELD IS NOT ALLOWED HERE:"));
    }
}

void nest_begin(Context& ctx) {
    Nesting& nesting = ctx.nesting;
    const std::uint8_t group = ctx.field.sf_row->sf_group;
    GroupStart& start = nesting.group_starts[group];

    nesting.allowed_stack.push_back({.rule = &(*nesting.nest_rules)[group],
                                     .outer_start = start.innermost_open,
                                     .cpgid = ctx.cur_cpgid,
                                     .group = group});
    // field_bytes already includes the Begin field: at 500 bytes, with a field of 40, the group
    // starts at 460.
    start.latest = nesting.field_bytes - ctx.field.size();
    start.innermost_open = start.latest;
}

void nest_refresh(Nesting& nesting) {
    Level& opened = nesting.allowed_stack.back();
    // Marks are positions in a rule, so the rule may change only while the level has none.
    opened.rule = &(*nesting.nest_rules)[opened.group];
}

void nest_end(Context& ctx) {
    if (ctx.level == 0) {
        emsg(ctx, Severity::error, MsgText("EARLY END-OF-DATASTREAM"));
        return;
    }
    const Level& open = ctx.nesting.allowed_stack.back();
    for (const Group& entry : entries_of(*open.rule)) {
        // For "CPD*CPC CPI ECP" with only entry 2 marked, CPI is reported; CPD has a "*" and the
        // End entry has no blank behind it.
        if (entry.bytes[entry_size] == ' ' && !(open.marks & mark_of(entry))) {
            report_missing(ctx, entry.bytes.first(3));
        }
    }
    close_level(ctx);
}

Count group_bytes(const Nesting& nesting, std::uint8_t group) {
    const GroupStart& start = nesting.group_starts[group];
    // The first field of the file starts at 0, so a start of 0 cannot stand for "none open".
    const bool open = start.innermost_open != no_open_group;
    return nesting.field_bytes - (open ? start.innermost_open : start.latest);
}

bool set_modca(Nesting& nesting, std::int32_t key) {
    const NestRules* rules = interchange_set_rules(key);
    if (rules != nullptr) {
        nesting.nest_rules = rules;
    }
    return rules != nullptr;
}

}  // namespace kelvoran
