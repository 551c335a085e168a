/*
 * Makes identifiers by hashing a text joined from four parts: time, capability string, random
 * number and counter. The parts come through the functions in GuidSources, so the same GUID code
 * runs on the real clock and random engine or on ones the caller supplies. create() gathers the
 * parts and layout() hashes and groups them.
 */
#include "games/zev/utils/GUID.h"
#include "games/zev/utils/UrlEncoded.h"

#include "games/zev/utils/Sha1.h"
#include "runtime/core/DecimalText.h"

#include <chrono>
#include <limits>
#include <memory>
#include <random>

namespace zev {

namespace {

std::string number(double value) { return rt::shortestDecimal(value); }

GuidSources systemSources(rt::SystemInfo info) {
    // The engine is shared because std::function copies its target: copies of the sources then
    // advance one sequence instead of each repeating the same numbers.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return GuidSources{
        [] {
            auto since = std::chrono::system_clock::now().time_since_epoch();
            return static_cast<std::int64_t>(
                std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
        },
        [capabilities = GUID::capabilityString(info)] { return capabilities; },
        [engine] {
            return std::uniform_real_distribution<double>(0, 1)(*engine) * std::numeric_limits<double>::max();
        },
    };
}

} // namespace

GUID::GUID(rt::SystemInfo info) : m_sources(systemSources(std::move(info))) {}

GUID::GUID(GuidSources sources) : m_sources(std::move(sources)) {}

std::string GUID::create() {
    std::string text = std::to_string(m_sources.nowMs()) + m_sources.capabilities() +
                       number(m_sources.random()) + std::to_string(m_counter);
    ++m_counter;
    return layout(text);
}

std::string GUID::layout(std::string_view text) {
    // The digest has 40 hexadecimal digits; the last 8 are dropped, and 8 + 4 + 4 + 4 + 12 uses up
    // the other 32.
    std::string digits = sha1Hex(text).substr(0, 32);
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20, 12);
}

std::string GUID::capabilityString(const rt::SystemInfo& info) {
    auto size = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
    return "CPU=" + urlEncoded(info.cpuArchitecture) + "&OS=" + urlEncoded(info.os) +
           "&R=" + size(info.screenResolutionX, info.screenResolutionY) +
           "&DP=" + urlEncoded(number(info.screenDpi)) +
           "&FS=" + size(info.fullScreenWidth, info.fullScreenHeight);
}

} // namespace zev
