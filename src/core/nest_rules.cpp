/*
 * Holds the nesting rules as tables built at compile time, one rule string per group number, and
 * hands out the table that is wanted. rules_of turns pairs of group and rule into an array indexed
 * by group; default_rules gives the general table, and interchange_set_rules picks another by key.
 * A set's table replaces the general one whole, with no fallback for the groups it leaves out. The
 * tables have static storage, so callers may keep pointers to them, or to single rules in them,
 * for the whole run.
 */
#include "core/nest_rules.hpp"

#include <initializer_list>

namespace kelvoran {
namespace {

struct GroupRule {
    std::size_t group;
    NestRule rule;
};

// A group that is not in the list keeps an empty rule, and one given twice keeps the later rule.
// As the tables are constexpr, a group number above last_group stops the build.
constexpr NestRules rules_of(std::initializer_list<GroupRule> given) {
    NestRules rules{};
    for (const auto& [group, rule] : given) {
        rules[group] = rule;
    }
    return rules;
}

// No field opens group 9. A resource (21) may be of every kind that its type triplet can name.
constexpr NestRules defaults = rules_of({
    {1, "MCF*MPS*MPO*PGD OBP*OBD*CTC*PTD*EAG"},
    {2, "CFC CFI ECF"},
    {3, "CPD*CPC CPI ECP"},
    {4, "PTX EPT"},
    {5, "PFC*MMO*MSU*PGP*MDD*MFC*EDG"},
    {6, "BAG BDX EDM"},
    {7, "BRG*BMM*BMG*IMM*IDM*BNG*BPG*LIN*PTX*IPG*IPO*IPS*TLE*LLE*IOB*BII*BIM*BDI*EDT"},
    {8, "DXD LNC LND FDS*FDX*EDX"},
    {10, "BDG*BMM EFM"},
    {11, "FND FNP FNC FNO FNI FNG*FNM*FNN*EFN"},
    {12, "IOC IID IRD*ICP*EII"},
    {13, "BFG*FGD*MMO*MPO*PGP*MDD*MCC MMC*PMC*EFG*EMM"},
    {14, "BAG BPT*IPS*IOB*BII*BIM*BGR*BBC*BOC*EMO"},
    {15, "BAG*TLE*LLE*BPT*IPG*IPO*IPS*IOB*BII*BIM*BGR*BBC*BOC*EPG"},
    {16, "BDM CCP*IOB*EPM"},
    {17, "BII*BIM*BPT*BGR*BBC*EPS"},
    {18, "BOG BDA*EBC"},
    {19, "BOG GAD*EGR"},
    {20, "OBD OBP MGO*MCA*MDR*MBC*MCD*MCF*GDD*MIO*IDD*CDD*BDD*EOG"},
    {21, "BBC*BCF*BCP*BDI*BDT*BFM*BFN*BGR*BIM*BMG*BMO*BOC*BPM*BPS*ER."},
    {22, "BR.*ERG"},
    {23, "BOG IPD*EIM"},
    {24, "MCF*MPS*MPO*PGD OBP*OBD*CTC*PTD*???*MDD*MMC*PGD*EMG"},
    {25, "CAT ECA"},
    {26, "IEL*TLE*LLE*EDI"},
    {27, "IMM*IDM*BNG*BPG*LIN*PTX*IPG*IPS*IPO*IOB*TLE*LLE*BII*BIM*BMG*BDI*ENG"},
    {28, "BOG*OCD*EOC"},
});

constexpr NestRules presentation_set_1 = rules_of({
    {1, "MCF*MPO*MPS*PGD OBD*OBP*PTD EAG"},
    {4, "PTX EPT"},
    {7, "IMM*BNG*TLE*LLE*BPG*IPS*EDT"},
    {14, "BAG BPT*BIM*BGR*IPS*IOB*BOG*EMO"},
    {15, "BAG TLE*LLE*BPT*IPO*IPS*IOB*BIM*BGR*BOG*EPG"},
    {19, "BOG GAD*EGR"},
    {20, "OBD OBP MGO*MCD*MCF*GDD*MIO*IDD*CDD*EOG"},
    {23, "BOG IPD*EIM"},
    {26, "IEL*TLE*LLE*EDI"},
    {27, "IMM*BNG*BPG*TLE*LLE*ENG"},
    {28, "BOG OCD*EOC"},
});

constexpr NestRules presentation_set_2 = rules_of({
    {1, "MCF*MPO*PGD OBD*OBP*PTD EAG"},
    {4, "PTX EPT"},
    {6, "BAG BDX EDM"},
    {7, "BDI*BNG*IMM*TLE*LLE*BPG*EDT"},
    {14, "BAG BPT*IOB*BIM*BGR*BBC*BOC*EMO"},
    {15, "BRG*BAG TLE*LLE*BPT*IPO*IOB*BIM*BGR*BBC*BOC*EPG"},
    {18, "BOG BDA*EBC"},
    {19, "BOG GAD*EGR"},
    {20, "OBD OBP MGO*MBC*MCD*MCF*GDD*BDD*MIO*IDD*CDD*EOG"},
    {22, "BMO*ERG"},
    {23, "BOG IPD*EIM"},
    {24, "MCF*MPS*MPO*PGD OBP*OBD*CTC*PTD*???*MDD*MMC*PGD*EMG"},
    {26, "IEL*TLE*LLE*EDI"},
    {27, "IMM*BNG*BPG*TLE*LLE*ENG"},
    {28, "BOG OCD*EOC"},
});

// Group 14, for one, is not listed here, so once this set is in force a group 14 opens with an
// empty rule and nest_check finds no entry for a field in it.
constexpr NestRules resource_set_2 = rules_of({
    {7, "BRG EDT"},
    {19, "BOG GDD GAD EGR"},
    {20, "MCA*MDR*MCF*EOG"},
    {22, "BCA BIM*BGR ERG"},
    {23, "BOG*BRG*IDD IPD EIM"},
    {25, "CAT ECA"},
});

}  // namespace

const NestRules& default_rules() {
    return defaults;
}

// The type is part of the choice: 0x010C00 and 0x030C00 share the id 0x0C00, but their types 1 and
// 3 lead to different tables.
const NestRules* interchange_set_rules(std::int32_t key) {
    switch (key) {
        case 0x010900:
            return &presentation_set_1;
        case 0x010C00:
            return &presentation_set_2;
        case 0x030C00:
            return &resource_set_2;
        default:
            return nullptr;
    }
}

}  // namespace kelvoran
