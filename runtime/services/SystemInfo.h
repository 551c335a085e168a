// What the host asks about the machine: the processor architecture and operating-system name (which
// give the platform class), the screen and the full-screen size (which give the widened layout).
#pragma once

#include <string>

namespace rt {

struct SystemInfo {
    // The well-known vocabulary: "x86", "x64", "ARM", "ARM64", ... The platform class treats exactly
    // "ARM" as a tablet, so a desktop never reports it.
    std::string cpuArchitecture{"x64"};
    // For example "Linux 6.1.0-13-amd64", "iPhone OS 17.1".
    std::string os{"Linux"};
    int screenResolutionX{1920};
    int screenResolutionY{1080};
    double screenDpi{96};
    int fullScreenWidth{1920};
    int fullScreenHeight{1080};
};

class SystemInfoProvider {
public:
    virtual ~SystemInfoProvider() = default;
    virtual SystemInfo systemInfo() const = 0;
};

// A provider that returns what it was given; tests and the headless backend set the values.
class FixedSystemInfo : public SystemInfoProvider {
public:
    FixedSystemInfo() = default;
    explicit FixedSystemInfo(SystemInfo info) : m_info(std::move(info)) {}
    SystemInfo systemInfo() const override { return m_info; }
    void set(SystemInfo info) { m_info = std::move(info); }
    SystemInfo& values() { return m_info; }

private:
    SystemInfo m_info;
};

} // namespace rt
