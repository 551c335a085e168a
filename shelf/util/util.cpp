/*
 * Turns the services' system information into a platform class and keeps string settings in one
 * named store, asked for again on each call; the language setting goes through the same save and
 * readsave pair, and an absent key reads as English.
 */
#include "shelf/util/util.h"

#include "runtime/core/Debug.h"

namespace shelf {

PlatformClass util::isMobile(const rt::Services& services) {
    rt::SystemInfo info = services.systemInfo->systemInfo();
    return shelf::isMobile(info.cpuArchitecture, info.os);
}

void util::save(rt::Services& services, const std::string& key, const std::string& value) {
    if (!services.stores->open(STORE)->set(key, value))
        rt::debug("shelf: store \"lumra\" could not keep " + rt::quoted(key) + " durably");
}

std::optional<std::string> util::readsave(rt::Services& services, const std::string& key) {
    return services.stores->open(STORE)->get(key);
}

void util::setLang(rt::Services& services, bool english) { save(services, "lang", english ? "eng" : "chn"); }

bool util::getLang(rt::Services& services) { return readsave(services, "lang") != "chn"; }

} // namespace shelf
