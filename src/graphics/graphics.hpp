// The formatters of a graphics object.
#pragma once

#include "core/field_loop.hpp"

namespace kelvoran {

// descriptor.cpp
Formatter gdd;
// order_walk.cpp
Formatter gad;

}  // namespace kelvoran
