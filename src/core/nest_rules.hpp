// Which fields may stand in each kind of Begin/End group.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/field_table.hpp"

namespace kelvoran {

// Entries of four characters: an abbreviation, then "*" for an optional field or a blank for a
// required one. The last entry is the End field. A message shows a rule as it is written here.
using NestRule = std::string_view;

// By group number. An empty rule allows nothing.
using NestRules = std::array<NestRule, last_group + 1>;

const NestRules& default_rules();

// The rules of an interchange set, given by its type (1 byte) and id (2 bytes), or null.
const NestRules* interchange_set_rules(std::int32_t key);

}  // namespace kelvoran
