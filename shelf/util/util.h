// The shelf's static helpers: the platform class and the local store "lumra".
#pragma once

#include "shelf/model/PlatformClass.h"

#include "runtime/services/Services.h"

#include <optional>
#include <string>

namespace shelf {

class util {
public:
    static constexpr const char* STORE = "lumra";

    // 1 iOS, 2 Android, 3 desktop, from the system's processor architecture and operating system.
    static PlatformClass isMobile(const rt::Services& services);
    // Stores the value under the key; the store writes it through at once.
    static void save(rt::Services& services, const std::string& key, const std::string& value);
    // The stored value, or none for a key never written.
    static std::optional<std::string> readsave(rt::Services& services, const std::string& key);
    // True when the key holds exactly "true" (an absent key does not).
    static bool isTrue(rt::Services& services, const std::string& key) {
        return readsave(services, key) == "true";
    }
    // "lang": "eng" for English, "chn" otherwise; getLang is false only for "chn".
    static void setLang(rt::Services& services, bool english);
    static bool getLang(rt::Services& services);
};

} // namespace shelf
