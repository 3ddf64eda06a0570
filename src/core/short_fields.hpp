// The fields that are no more than a name, a number or a list of triplets, which the core shows
// itself.
#pragma once

#include "core/field_loop.hpp"

namespace kelvoran {

Formatter fds, ioc, ipo, ips, lnc, mpo, nop, pmc;

// Index and tag elements.
Formatter show_element;
// The maps of bar codes, colour tables, data resources, graphics and images.
Formatter show_object_map;

}  // namespace kelvoran
