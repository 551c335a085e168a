/*
 * Opens a named store and keeps it for direct use and through CookieData, which work on the same
 * store.
 */
#include "games/zev/utils/LocalCookie.h"

#include "runtime/core/Debug.h"

namespace zev {

LocalCookie::LocalCookie(rt::KeyValueStoreProvider& stores, const std::string& name)
    : m_name(name), m_cookie(stores.open(name)), m_data(m_cookie) {}

bool LocalCookie::flush() {
    bool durable = true;
    for (const std::string& key : m_cookie->keys()) {
        auto value = m_cookie->get(key);
        // Setting a key to its own value is what triggers the write; a failure is remembered while
        // the remaining keys are still tried.
        if (value && !m_cookie->set(key, *value)) durable = false;
    }
    if (!durable) rt::debug("LocalCookie " + rt::quoted(m_name) + ": flush failed");
    return durable;
}

bool LocalCookie::clear() {
    if (m_cookie->clear()) return true;
    rt::debug("LocalCookie " + rt::quoted(m_name) + ": clear failed");
    return false;
}

} // namespace zev
