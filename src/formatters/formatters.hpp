// The formatters, each named after the field it shows, by the file that holds them.
#pragma once

#include "core/field_loop.hpp"

namespace kelvoran {

// page.cpp
Formatter pgd, obd, obp, pfc;
// include.cpp
Formatter iob, ipg;
// link.cpp
Formatter lle;
// map_coded_font.cpp
Formatter mcf;
// map_tables.cpp
Formatter mcc, mmo, mps, msu;
// medium.cpp
Formatter mdd, mfc, mmc, pgp;
// page_definition.cpp
Formatter ccp, lnd;
// text.cpp
Formatter ptd, ptx;
// io_image.cpp
Formatter idd, ipd;
// im_image.cpp
Formatter icp, iid;
// bar_code.cpp
Formatter bda, bdd;
// color_table.cpp
Formatter cat;
// font_description.cpp
Formatter fnc, fnd, kqz;
// font_tables.cpp
Formatter fni, fnm, fnn, fno, fnp;
// code_page.cpp
Formatter cfi, cpc, cpd, cpi;

}  // namespace kelvoran
