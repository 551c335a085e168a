// System information from uname(2); see DesktopSystemInfo.h.
#include "runtime/services/DesktopSystemInfo.h"

#include <sys/utsname.h>

namespace rt {

std::string DesktopSystemInfo::architectureName(const std::string& machine) {
    if (machine == "x86_64" || machine == "amd64") return "x64";
    if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") return "x86";
    if (machine == "aarch64" || machine == "arm64") return "ARM64";
    // Everything else, 32-bit ARM boards included, keeps uname's own name: "ARM" would make the
    // platform class take this desktop for an Android tablet.
    return machine.empty() ? std::string("unknown") : machine;
}

SystemInfo DesktopSystemInfo::systemInfo() const {
    SystemInfo info;
    struct utsname names {};
    if (::uname(&names) == 0) {
        info.cpuArchitecture = architectureName(names.machine);
        info.os = std::string(names.sysname) + " " + names.release;
    }
    info.screenResolutionX = m_screen.width;
    info.screenResolutionY = m_screen.height;
    info.screenDpi = m_screen.dpi;
    info.fullScreenWidth = m_screen.width;
    info.fullScreenHeight = m_screen.height;
    return info;
}

} // namespace rt
