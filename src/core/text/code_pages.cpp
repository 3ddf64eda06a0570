#include "core/text/code_pages.hpp"

#include <algorithm>

namespace kelvoran {
namespace {

// Sixteen EBCDIC bytes to a row.
constexpr std::string_view xlate_500_850(
    "\x00\x01\x02\x03\xEC\x09\xCA\x7F\xE2\xD2\xD3\x0B\x0C\x0D\x0E\xA9"
    "\x10\x11\x12\x13\xEF\xC5\x08\xCB\x18\x19\xDC\xD8\x1C\x1D\x1E\x1F"
    "\xB7\xB8\xB9\xBB\xC4\x0A\x17\x1B\xCC\xCD\xCF\xD0\xD1\x05\x06\x07"
    "\xD9\xDA\x16\xDD\xDE\xDF\xE0\x04\xE3\xE5\xE9\xEB\xB0\xB1\x9E\x1A"
    "\x20\xC9\x83\x84\x85\xA0\xF2\x86\x87\xA4\xD5\x2E\x3C\x28\x2B\xB3"
    "\x26\x82\x88\x89\x8A\xA1\x8C\x8B\x8D\xE1\x21\x24\x2A\x29\x3B\x5E"
    "\x2D\x2F\xB2\x8E\xB4\xB5\xB6\x8F\x80\xA5\x7C\x2C\x25\x5F\x3E\x3F"
    "\xBA\x90\xBC\xBD\xBE\xF3\xC0\xC1\xC2\x60\x3A\x23\x40\x27\x3D\x22"
    "\xC3\x61\x62\x63\x64\x65\x66\x67\x68\x69\xAE\xAF\xC6\xC7\xC8\xF1"
    "\xF8\x6A\x6B\x6C\x6D\x6E\x6F\x70\x71\x72\xA6\xA7\x91\xCE\x92\x0F"
    "\xE6\x7E\x73\x74\x75\x76\x77\x78\x79\x7A\xAD\xA8\xD4\x5B\xD6\xD7"
    "\x9B\x9C\x9D\xFA\x9F\x15\x14\xAC\xAB\xFC\xAA\xFE\xE4\x5D\xBF\xE7"
    "\x7B\x41\x42\x43\x44\x45\x46\x47\x48\x49\xE8\x93\x94\x95\xA2\xED"
    "\x7D\x4A\x4B\x4C\x4D\x4E\x4F\x50\x51\x52\xEE\x96\x81\x97\xA3\x98"
    "\x5C\xF0\x53\x54\x55\x56\x57\x58\x59\x5A\xFD\xF5\x99\xF7\xF6\xF9"
    "\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\xDB\xFB\x9A\xF4\xEA\xFF",
    256);

// The family of code page 850, by id and by characters 3-8 of the name. Both lists are sorted.
// They do not agree on every code page.
constexpr Cpgid cpgid_family_850[] = {
    367,  371,  437,  813,  819,  850,  851,  852,  853,  855,  856,  857,  860,  861,  862,
    863,  864,  865,  866,  868,  869,  874,  876,  877,  891,  895,  896,  897,  898,  899,
    903,  904,  906,  907,  909,  910,  911,  912,  913,  914,  915,  916,  920,  921,  922,
    1004, 1006, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
    1021, 1023, 1029, 1034, 1036, 1038, 1040, 1041, 1042, 1043, 1044, 1046, 1050, 1051, 1052,
    1053, 1054, 1055, 1056, 1057, 1058, 1086, 1088, 1089, 1090, 1092, 1098, 1100, 1101, 1102,
    1103, 1104, 1105, 1106, 1107, 1108, 1109, 1111, 1114, 1115, 1116, 1117, 1118, 1119, 1251,
};

constexpr std::string_view cpname_family_850[] = {
    "000367", "000437", "000803", "000813", "000819", "000829", "000836", "000838", "000850",
    "000851", "000852", "000853", "000855", "000856", "000857", "000860", "000861", "000862",
    "000863", "000864", "000865", "000866", "000869", "000870", "000874", "000875", "000876",
    "000877", "000880", "000892", "000893", "000897", "000899", "000903", "000904", "000910",
    "000912", "000913", "000914", "000915", "000916", "000920", "001004", "001008", "001029",
    "001038", "001041", "001042", "001043", "001046", "001092", "001111",
};

}  // namespace

void Translated::write(std::span<char> room) const {
    const std::string_view shown = text.substr(0, room.size());
    if (ebcdic) {
        std::ranges::transform(shown, room.begin(), [](char byte) {
            return xlate_500_850[static_cast<std::uint8_t>(byte)];
        });
    } else {
        copy_text(shown, room.data());
    }
}

Translated cp_translate(std::string_view text, Cpgid cpgid) {
    return {text, !std::ranges::binary_search(cpgid_family_850, cpgid)};
}

Translated cp_translate(std::string_view text, std::string_view cpname) {
    const std::string_view key = Bytes(cpname).slice(3, 6);
    // Most names are spared the search, which would be made for every run of text.
    const bool pc = key.starts_with("00") && std::ranges::binary_search(cpname_family_850, key);
    return {text, !pc};
}

}  // namespace kelvoran
