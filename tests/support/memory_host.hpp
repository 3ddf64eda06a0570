// A system for a run from memory to memory, with a clock that stands still.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/host.hpp"

namespace kelvoran::testing {

// Delivers at most `read_size` bytes at a time.
inline Reader memory_reader(std::string_view input, std::size_t read_size = SIZE_MAX) {
    return [input, read_size](std::span<char> buffer) mutable {
        const std::size_t count = input.copy(buffer.data(), std::min(buffer.size(), read_size));
        input.remove_prefix(count);
        return count;
    };
}

inline Host memory_host(const std::string& parameter_string, const Reader& reader,
                        const std::function<void(std::string_view)>& write) {
    Host host;
    host.parameter_string = parameter_string;
    host.input_named = true;
    host.open_input = [reader] { return reader; };
    host.open_listing = [write] { return Writer{write, [] {}}; };
    host.report_failure = [](std::string_view /*text*/) {};
    host.now.tm_year = 101;
    host.now.tm_mon = 2;
    host.now.tm_mday = 3;
    host.now.tm_hour = 9;
    host.now.tm_min = 5;
    return host;
}

}  // namespace kelvoran::testing
