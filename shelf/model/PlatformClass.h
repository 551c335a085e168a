// The platform class (1 iOS, 2 Android, 3 desktop) and the rules that depend on it alone.
#pragma once

#include <string_view>

namespace shelf {

enum class PlatformClass { iOS = 1, Android = 2, Desktop = 3 };

// `isMobile()`. `cpuArchitecture` is the system's architecture name ("ARM" on tablets, compared
// exactly); `osName` the operating-system name. A Linux system that is not Android is a desktop on
// any processor; otherwise "ARM" with "iphone" in the lower-cased name is iOS, any other "ARM" Android.
PlatformClass isMobile(std::string_view cpuArchitecture, std::string_view osName);

// The QR button shows on iOS and Android unless the catalogue's "qrenabled" is "false".
bool qrButtonVisible(PlatformClass platform, std::string_view useqr);

} // namespace shelf
