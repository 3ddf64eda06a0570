/*
 * Pairs the three-letter abbreviation of a field with the function that formats it, and hands out
 * the pairs as one table. Fields with the same layout share a function: show_element serves IEL
 * and TLE, and show_object_map serves several of the maps. Supporting another field takes one more
 * row, which goes in by abbreviation to keep the alphabetical order.
 */
#include "dispatch.hpp"

#include "core/short_fields.hpp"
#include "formatters/formatters.hpp"
#include "graphics/graphics.hpp"

namespace kelvoran {
namespace {

// The descriptor and the map of an object container (CDD, MCD) have no formatter.
constexpr DispatchRow dispatch_rows[] = {
    {"BDA", bda},
    {"BDD", bdd},
    {"CAT", cat},
    {"CCP", ccp},
    {"CFI", cfi},
    {"CPC", cpc},
    {"CPD", cpd},
    {"CPI", cpi},
    {"FDS", fds},
    {"FNC", fnc},
    {"FND", fnd},
    {"FNI", fni},
    {"FNM", fnm},
    {"FNN", fnn},
    {"FNO", fno},
    {"FNP", fnp},
    {"GAD", gad},
    {"GDD", gdd},
    {"ICP", icp},
    {"IDD", idd},
    {"IEL", show_element},
    {"IID", iid},
    {"IOB", iob},
    {"IOC", ioc},
    {"IPD", ipd},
    {"IPG", ipg},
    {"IPO", ipo},
    {"IPS", ips},
    {"KQZ", kqz},
    {"LLE", lle},
    {"LNC", lnc},
    {"LND", lnd},
    {"MBC", show_object_map},
    {"MCA", show_object_map},
    {"MCC", mcc},
    {"MCF", mcf},
    {"MDD", mdd},
    {"MDR", show_object_map},
    {"MFC", mfc},
    {"MGO", show_object_map},
    {"MIO", show_object_map},
    {"MMC", mmc},
    {"MMO", mmo},
    {"MPO", mpo},
    {"MPS", mps},
    {"MSU", msu},
    {"NOP", nop},
    {"OBD", obd},
    {"OBP", obp},
    {"PFC", pfc},
    {"PGD", pgd},
    {"PGP", pgp},
    {"PMC", pmc},
    {"PTD", ptd},
    {"PTX", ptx},
    {"TLE", show_element},
};

}  // namespace

// The rows have static storage, so they outlive the call and stay the same from one call to the
// next.
DispatchTable dispatch_table() {
    return dispatch_rows;
}

}  // namespace kelvoran
