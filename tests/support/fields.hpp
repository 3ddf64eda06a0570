// Builders of test input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace kelvoran::testing {

// Bytes from hex digits. Blanks are for the reader; 'quoted text' stands for itself.
inline std::string unhex(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        std::size_t used = 1;
        if (text[0] == '\'') {
            used = text.find('\'', 1) + 1;
            bytes += text.substr(1, used - 2);
        } else if (text[0] != ' ') {
            used = 2;
            bytes += static_cast<char>(std::stoi(std::string(text.substr(0, 2)), nullptr, 16));
        }
        text.remove_prefix(used);
    }
    return bytes;
}

inline std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    for (; times > 0; --times) {
        result += text;
    }
    return result;
}

// In hex, for the reserved stretches of a layout.
inline std::string zeros(std::size_t count) {
    return repeated("00", count);
}

inline std::string big_endian(std::size_t value, int bytes) {
    std::string result;
    while (--bytes >= 0) {
        result += static_cast<char>(value >> (8 * bytes));
    }
    return result;
}

inline std::string field_of_bytes(std::size_t id, std::string_view data) {
    return unhex("5A") + big_endian(data.size() + 8, 2) + big_endian(id, 3) + unhex("00 0000") +
           std::string(data);
}

// A structured field with its introducer, from its id and its data in hex.
inline std::string field(std::size_t id, std::string_view data = "") {
    return field_of_bytes(id, unhex(data));
}

// The same field with an extension of three bytes before its data.
inline std::string extended(std::string unit) {
    unit.insert(9, unhex("03 'ext'")).replace(6, 1, unhex("80"));
    return unit.replace(1, 2, big_endian(unit.size() - 1, 2));
}

// A variable record.
inline std::string record(std::string_view bytes) {
    return big_endian(bytes.size(), 2) + std::string(bytes);
}

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace kelvoran::testing
