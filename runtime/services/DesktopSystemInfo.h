// The desktop's system information: architecture and OS name from uname(2); the screen values are
// given by the window backend (platform/gtk knows the monitor) or stay at SystemInfo's defaults.
#pragma once

#include "runtime/services/SystemInfo.h"

namespace rt {

struct ScreenInfo {
    int width{1920};
    int height{1080};
    double dpi{96};
};

class DesktopSystemInfo : public SystemInfoProvider {
public:
    DesktopSystemInfo() = default;
    explicit DesktopSystemInfo(ScreenInfo screen) : m_screen(screen) {}
    SystemInfo systemInfo() const override;
    void setScreen(ScreenInfo screen) { m_screen = screen; }

    // uname's machine name in the vocabulary of SystemInfo::cpuArchitecture.
    static std::string architectureName(const std::string& machine);

private:
    ScreenInfo m_screen;
};

} // namespace rt
