// What every harness shares: the input as text, and a quiet debug channel (a fuzzer runs millions of
// inputs; the lines are still formatted, so their code is exercised, but written nowhere).
#pragma once

#include "runtime/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::vector<std::uint8_t> bytes(const std::uint8_t* data, std::size_t size) {
    return {data, data + size};
}

inline void quietDebug() {
    static const bool installed = [] {
        rt::setDebugSink([](std::string_view) {});
        return true;
    }();
    (void)installed;
}

} // namespace fuzz
