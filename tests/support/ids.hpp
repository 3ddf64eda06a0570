// The ids of the structured fields that the tests build.
#pragma once

#include <cstddef>

namespace kelvoran::testing {

// Every id here is three bytes beginning with D3. big_endian writes the highest byte first, so
// this one enters a field as D3, A8, C9, right behind the two length bytes.
constexpr std::size_t bag_id = 0xD3A8C9;
constexpr std::size_t bbc_id = 0xD3A8EB;
constexpr std::size_t bcf_id = 0xD3A88A;
constexpr std::size_t bda_id = 0xD3EEEB;
constexpr std::size_t bdd_id = 0xD3A6EB;
constexpr std::size_t bdt_id = 0xD3A8A8;
constexpr std::size_t bgr_id = 0xD3A8BB;
constexpr std::size_t bim_id = 0xD3A8FB;
constexpr std::size_t bng_id = 0xD3A8AD;
constexpr std::size_t boc_id = 0xD3A892;
constexpr std::size_t bpg_id = 0xD3A8AF;
constexpr std::size_t bpt_id = 0xD3A89B;
constexpr std::size_t br_id = 0xD3A8CE;
constexpr std::size_t brg_id = 0xD3A8C6;
constexpr std::size_t cat_id = 0xD3B077;
constexpr std::size_t ccp_id = 0xD3A7CA;
constexpr std::size_t cdd_id = 0xD3A692;
constexpr std::size_t cfc_id = 0xD3A78A;
constexpr std::size_t cfi_id = 0xD38C8A;
constexpr std::size_t cpc_id = 0xD3A787;
constexpr std::size_t cpd_id = 0xD3A687;
constexpr std::size_t cpi_id = 0xD38C87;
constexpr std::size_t ctc_id = 0xD3A79B;
// From here to er_id, each id repeats an A8 id with A9 in the middle: bag_id and eag_id both end
// in C9. bbc_id, boc_id and brg_id have no such partner in this list.
constexpr std::size_t eag_id = 0xD3A9C9;
constexpr std::size_t ecf_id = 0xD3A98A;
constexpr std::size_t edt_id = 0xD3A9A8;
constexpr std::size_t egr_id = 0xD3A9BB;
constexpr std::size_t eim_id = 0xD3A9FB;
constexpr std::size_t eng_id = 0xD3A9AD;
constexpr std::size_t epg_id = 0xD3A9AF;
constexpr std::size_t ept_id = 0xD3A99B;
constexpr std::size_t er_id = 0xD3A9CE;
constexpr std::size_t fds_id = 0xD3AAEC;
constexpr std::size_t fdx_id = 0xD3EEEC;
// The seven ids from here to fnp_id all end in 89 and differ only in the middle byte, so a slip
// there can turn one into another.
constexpr std::size_t fnc_id = 0xD3A789;
constexpr std::size_t fnd_id = 0xD3A689;
constexpr std::size_t fni_id = 0xD38C89;
constexpr std::size_t fnm_id = 0xD3A289;
constexpr std::size_t fnn_id = 0xD3AB89;
constexpr std::size_t fno_id = 0xD3AE89;
constexpr std::size_t fnp_id = 0xD3AC89;
constexpr std::size_t gad_id = 0xD3EEBB;
constexpr std::size_t gdd_id = 0xD3A6BB;
constexpr std::size_t icp_id = 0xD3AC7B;
constexpr std::size_t idd_id = 0xD3A6FB;
constexpr std::size_t iel_id = 0xD3B2A7;
constexpr std::size_t iid_id = 0xD3A67B;
constexpr std::size_t imm_id = 0xD3ABCC;
constexpr std::size_t iob_id = 0xD3AFC3;
constexpr std::size_t ioc_id = 0xD3A77B;
constexpr std::size_t ipd_id = 0xD3EEFB;
constexpr std::size_t ipg_id = 0xD3AFAF;
constexpr std::size_t ipo_id = 0xD3AFD8;
constexpr std::size_t ips_id = 0xD3AF5F;
// Shares neither its middle nor its last byte with another id in this list.
constexpr std::size_t kqz_id = 0xD33930;
constexpr std::size_t lle_id = 0xD3B490;
constexpr std::size_t lnc_id = 0xD3AAE7;
constexpr std::size_t lnd_id = 0xD3A6E7;
constexpr std::size_t mcc_id = 0xD3A288;
// The digit in a name does not follow from the bytes: B1 in the middle belongs to mcf1_id here,
// but to pgp2_id and ptd2_id further down.
constexpr std::size_t mcf1_id = 0xD3B18A;
constexpr std::size_t mcf2_id = 0xD3AB8A;
constexpr std::size_t mdd_id = 0xD3A688;
constexpr std::size_t mfc_id = 0xD3A088;
constexpr std::size_t mgo_id = 0xD3ABBB;
constexpr std::size_t mmc_id = 0xD3A788;
constexpr std::size_t mmo_id = 0xD3B1DF;
constexpr std::size_t mpo_id = 0xD3ABD8;
constexpr std::size_t mps_id = 0xD3B15F;
constexpr std::size_t msu_id = 0xD3ABEA;
constexpr std::size_t nop_id = 0xD3EEEE;
constexpr std::size_t obd_id = 0xD3A66B;
constexpr std::size_t obp_id = 0xD3AC6B;
constexpr std::size_t ocd_id = 0xD3EE92;
constexpr std::size_t pfc_id = 0xD3B288;
constexpr std::size_t pgd_id = 0xD3A6AF;
constexpr std::size_t pgp1_id = 0xD3ACAF;
constexpr std::size_t pgp2_id = 0xD3B1AF;
constexpr std::size_t pmc_id = 0xD3A7AF;
constexpr std::size_t ptd1_id = 0xD3A69B;
constexpr std::size_t ptd2_id = 0xD3B19B;
constexpr std::size_t ptx_id = 0xD3EE9B;
// check_triplets builds its fields with this id. Without data, field(tle_id) gives the nine bytes
// 5A 00 08 D3 A0 90 00 00 00, where the length 8 counts everything but the 5A.
constexpr std::size_t tle_id = 0xD3A090;

}  // namespace kelvoran::testing
