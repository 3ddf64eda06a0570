// Coordinates: whole numbers, in the form that the last picture descriptor declared.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/context.hpp"
#include "core/text/numbers.hpp"

namespace kelvoran {

// The type in force, as the picture descriptor's line names it.
std::string_view coord_type_text(const Context& ctx);

// The bytes of one coordinate.
Count coord_size(const Context& ctx);

// The coordinate in `len` bytes at `pos`; 0 under an invalid type.
std::int32_t goca_coord(const Context& ctx, Bytes bytes, Count pos, Count len);

// A coordinate as the drawing orders show it. Some of them have 2 bytes whatever the type.
Number coord_text(const Context& ctx, Bytes order, Count pos, Count len);

// Appends a label, then X and Y with a separator between them.
void append_point(Context& ctx, std::string_view label, Bytes point, Count len,
                  std::string_view separator);

}  // namespace kelvoran
