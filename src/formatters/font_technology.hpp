// The pattern technologies of a font, which decide the layout of its tables.
#pragma once

#include <cstdint>

namespace kelvoran {

constexpr std::uint8_t unbounded_raster = 0x01;
constexpr std::uint8_t bounded_raster = 0x05;
constexpr std::uint8_t dbcs_outline = 0x1E;
constexpr std::uint8_t type_1_outline = 0x1F;

}  // namespace kelvoran
