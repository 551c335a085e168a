// A local key-value store opened by name, with its data, a write to disk and a clear. Cookies of
// one name share one data: the stores of one name agree on every key.
#pragma once

#include "runtime/services/KeyValueStore.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev {

// The store's data, read and changed in place.
class CookieData {
public:
    explicit CookieData(std::shared_ptr<rt::KeyValueStore> store) : m_store(std::move(store)) {}
    std::optional<std::string> get(const std::string& key) const { return m_store->get(key); }
    bool set(const std::string& key, const std::string& value) { return m_store->set(key, value); }
    bool remove(const std::string& key) { return m_store->remove(key); }
    std::vector<std::string> keys() const { return m_store->keys(); }

private:
    std::shared_ptr<rt::KeyValueStore> m_store;
};

class LocalCookie {
public:
    // An empty store when none of that name exists yet.
    LocalCookie(rt::KeyValueStoreProvider& stores, const std::string& name);

    const std::shared_ptr<rt::KeyValueStore>& cookie() const { return m_cookie; }
    CookieData& data() { return m_data; }

    // Writes every key to disk again (a change that could not be written before is retried);
    // false, with a debug line, when some key is still not on disk.
    bool flush();
    // Removes every key and the store's copy on disk.
    bool clear();

private:
    std::string m_name;
    std::shared_ptr<rt::KeyValueStore> m_cookie;
    CookieData m_data;
};

} // namespace zev
