/*
 * Passes the command-line arguments, the real system and the dispatch table to the driver.
 */
#include <span>

#include "core/driver.hpp"
#include "dispatch.hpp"
#include "platform/host.hpp"

int main(int argc, char** argv) {
    // With argc 0 the span must begin at argv, or its start would lie behind its end.
    const std::span arguments(argc > 0 ? argv + 1 : argv, argv + argc);
    return kelvoran::run(kelvoran::system_host(arguments), kelvoran::dispatch_table());
}
