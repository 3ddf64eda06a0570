// Translation into code page 850, that of the listing. Texts of the PC code pages pass unchanged;
// every other code page counts as EBCDIC code page 500.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/text/text.hpp"

namespace kelvoran {

// A coded graphic character set's code page id.
using Cpgid = std::uint16_t;
constexpr Cpgid ebcdic_cpgid = 500;

// The Layout of a translated text, of which the first 256 characters count.
struct Translated {
    std::string_view text;
    bool ebcdic;

    std::size_t size() const { return std::min<std::size_t>(text.size(), 256); }
    void write(std::span<char> room) const;
};

Translated cp_translate(std::string_view text, Cpgid cpgid);
// By the name of a code page resource, such as "T1000850".
Translated cp_translate(std::string_view text, std::string_view cpname);

}  // namespace kelvoran
