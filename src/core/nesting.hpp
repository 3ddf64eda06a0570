// The nesting check: the Begin/End structure of the file against the nesting rules.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/context.hpp"

namespace kelvoran {

// Opens the top level, before the first field.
void nest_start(Nesting& nesting);

// Whether a field can stand at the top level as a group or record of its own.
bool in_top_list(std::string_view abbreviation);

bool line_data_allowed(const Nesting& nesting);

// Checks the current field against the innermost open group, and marks its entry there.
void nest_check(Context& ctx);

// Opens the group of the current Begin field.
void nest_begin(Context& ctx);

// Gives the group just opened its rule anew, since its own triplets may have replaced the rules.
void nest_refresh(Nesting& nesting);

// At an End field, reports the required fields that did not come, and closes the innermost group
// whatever its kind.
void nest_end(Context& ctx);

// The bytes since the Begin of the innermost open group of a kind; with none open, since the
// latest such Begin.
Count group_bytes(const Nesting& nesting, std::uint8_t group);

// Puts the rules of an interchange set in force for the groups opened from now on. False for a set
// that is not known.
bool set_modca(Nesting& nesting, std::int32_t key);

}  // namespace kelvoran
