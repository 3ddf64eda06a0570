// Writes the fuzzer's first inputs, which between them reach every field, triplet, text control,
// image element and drawing order. Usage: write_seeds FOLDER [SAMPLE...]
#include <filesystem>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "core/field_table.hpp"
#include "support/fields.hpp"
#include "support/ids.hpp"

namespace kelvoran::testing {
namespace {

// The four bytes that choose the options; all have LOG, NOWARN and NONVALID.
constexpr std::string_view in_records = "01 0B 00 00";
// Read as mode, switches, width and page length, number. The second choice, 00 0F 11 00, adds
// COMPACT and asks for LL(1) and PL(1); the third adds W2 with LL(40) and PL(3); the last is mode
// 6 with the number 1, which makes PAGEST(1).
constexpr std::string_view in_stream[] = {"00 0B 00 00", "00 0F 11 00", "00 1B 23 00",
                                          "06 0B 00 01"};

// The bytes count up from 1, so ascending(22) is X'01' to X'16', and a wrong offset shows in the
// listing.
std::string ascending(std::size_t size) {
    std::string bytes(size, 0);
    std::iota(bytes.begin(), bytes.end(), 1);
    return bytes;
}

// Records, since not every field can begin a stream.
void add_records(std::vector<std::string>& seeds, std::initializer_list<std::string> fields) {
    // The reference stays good because nothing else is added to seeds before the function returns.
    std::string& seed = seeds.emplace_back(unhex(in_records));
    for (const std::string& one : fields) {
        seed += record(one);
    }
}

std::vector<std::string> made_up_seeds() {
    std::vector<std::string> seeds;
    for (const SfTableRow& row : sf_table()) {
        // One seed for each row of the table, so a row added there gets its seed without a change
        // here.
        add_records(seeds, {field_of_bytes(static_cast<std::size_t>(row.id), ascending(90))});
    }
    const std::string rest = ascending(22);
    // The counter is wider than a byte, since a byte could never pass X'FF' and end the loop.
    for (std::size_t value = 0; value <= 0xFF; ++value) {
        const std::string code = big_endian(value, 1);
        // X'18' is 24: the length byte itself, the code and the 22 bytes of rest. The other form
        // has X'16', 22, because there the length counts only what follows it.
        const std::string length_and_code = unhex("18") + code;
        const std::string code_and_length = code + unhex("16");
        add_records(seeds,
                    {field_of_bytes(tle_id, length_and_code + rest),
                     field_of_bytes(ptx_id, unhex("2BD3").append(length_and_code).append(rest))});
        add_records(seeds, {field(gdd_id, value % 2 == 0 ? "F603 000005" : "F703 000000"),
                            field_of_bytes(gad_id, code_and_length + rest)});
    }
    // The control field comes first in each seed, since the font fields behind it are read by what
    // it says.
    for (const std::string technology : {"01", "05", "1F"}) {
        add_records(seeds,
                    {field(fnc_id, "01" + technology + zeros(12) + "1A 1C 03 000000 16 08" +
                                       zeros(13) + "0C 00000016 0001"),
                     field(fno_id, zeros(26)), field(fni_id, zeros(28)), field(fnp_id, zeros(22)),
                     field(fnm_id, zeros(8)), field_of_bytes(fnn_id, rest)});
    }
    add_records(seeds, {field(mcf2_id, "000E 0C028400" + zeros(8)),
                        field(tle_id, "11 10" + zeros(6) + "0607 2B120004010117")});
    add_records(seeds, {field(cat_id, "000001 0B01" + zeros(9) + "0A02" + zeros(8)),
                        field(lnd_id, zeros(40) + "11 6C DF")});
    add_records(seeds, {field_of_bytes(iid_id, rest), field_of_bytes(icp_id, rest), field(epg_id)});
    add_records(seeds, {field(cpc_id), field_of_bytes(cpi_id, rest)});
    add_records(seeds, {field(bdt_id, zeros(10) + "05 18 010900"), field(bpg_id), field(epg_id)});
    add_records(seeds,
                {field(ipd_id, "7004 00000000 9101 FF 9409" + zeros(9) +
                                   "9503 030100 9601 01 9701 01 9B06" + zeros(6) + "FE92 0004 00"),
                 field(ipd_id, "000000 9300 7100")});
    // The lone FE and the lone 38 break off an image element and a drawing order at the end of a
    // field, for the next field of their kind to continue. EIM arrives while 94 09 still lacks its
    // nine bytes.
    add_records(seeds,
                {field(ipd_id, "FE"), extended(field(ipd_id, "92 0000 9409")), field(eim_id),
                 field(gad_id, "38"), extended(field(gad_id, "05 FE 00")), field(gad_id, "00")});
    // These three set only LOG. They are for RECORD(9), for LINE with a line ended by X'0A', and
    // for a stream whose first field has lost its first byte.
    seeds.push_back(unhex("02 01 00 09") + field(bpg_id) + field(epg_id));
    seeds.push_back(unhex("03 01 00 00 'line data' 0A") + field(nop_id));
    seeds.push_back(unhex("00 01 00 00") + field(bpg_id).substr(1));
    return seeds;
}

void write_seeds(const std::filesystem::path& folder, std::span<char*> samples) {
    std::vector<std::string> seeds = made_up_seeds();
    for (const char* sample : samples) {
        // Each sample gives four seeds, one for each choice of options.
        for (const std::string_view options : in_stream) {
            seeds.push_back(unhex(options) + read_file(sample));
        }
    }
    std::filesystem::create_directories(folder);
    for (std::size_t number = 0; number < seeds.size(); ++number) {
        write_file(folder / ("seed-" + std::to_string(number)), seeds[number]);
    }
}

}  // namespace
}  // namespace kelvoran::testing

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    // With a folder alone, argc is 2 and both ends of the range meet, so there are no samples.
    kelvoran::testing::write_seeds(argv[1], {argv + 2, argv + argc});
}
