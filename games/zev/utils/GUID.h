// Unique identifiers: 32 upper-case hexadecimal digits of a SHA-1 digest in groups of 8, 4, 4, 4 and
// 12. The digest is taken over the time, the machine's capability string, a random number and a
// counter, so two identifiers of one millisecond differ. The identifier carries no version marks.
#pragma once

#include "runtime/services/SystemInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zev {

struct GuidSources {
    std::function<std::int64_t()> nowMs; // milliseconds since 1 January 1970, 00:00 UTC
    std::function<std::string()> capabilities;
    std::function<double()> random; // between 0 and the largest finite double
};

class GUID {
public:
    // The system clock, the capability string of these fields, a uniform random number.
    explicit GUID(rt::SystemInfo info);
    explicit GUID(GuidSources sources);

    // A new identifier; the counter then goes up by 1.
    std::string create();
    std::uint64_t counter() const { return m_counter; }

    // The digest of the text laid out 8-4-4-4-12. The text is ASCII: its bytes are its 16-bit units.
    static std::string layout(std::string_view text);
    // The fields, URL-encoded: CPU=x64&OS=Linux%206.1&R=1920x1080&DP=96&FS=1920x1080.
    static std::string capabilityString(const rt::SystemInfo& info);

private:
    GuidSources m_sources;
    std::uint64_t m_counter{0};
};

} // namespace zev
