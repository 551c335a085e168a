// The ordered map: a dictionary for the look-ups and the list of keys in the order of their first
// put since they were last removed. Values are compared with ==.
#pragma once

#include "games/zev/utils/hashmap/IHashMap.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zev {

template <class V> class HashMap : public IHashMap<V> {
public:
    void clear() override {
        m_values.clear();
        m_keys.clear();
    }
    bool containsKey(const MapKey& key) const override { return m_values.contains(key); }
    bool containsValue(const V& value) const override {
        return std::any_of(m_keys.begin(), m_keys.end(),
                           [&](const MapKey& key) { return m_values.at(key) == value; });
    }
    std::optional<V> get(const MapKey& key) const override {
        auto it = m_values.find(key);
        if (it == m_values.end()) return std::nullopt;
        return it->second;
    }
    std::optional<V> put(const MapKey& key, V value) override {
        auto it = m_values.find(key);
        if (it != m_values.end()) return std::exchange(it->second, std::move(value));
        m_values.emplace(key, std::move(value));
        m_keys.push_back(key);
        return std::nullopt;
    }
    std::optional<V> remove(const MapKey& key) override {
        auto it = m_values.find(key);
        if (it == m_values.end()) return std::nullopt;
        std::optional<V> old(std::move(it->second));
        m_values.erase(it);
        m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
        return old;
    }
    void putAll(const IHashMap<V>& other) override {
        // The emptying comes first, so a map put into itself ends empty.
        clear();
        if (&other == this) return;
        for (const MapKey& key : other.keys())
            put(key, *other.get(key));
    }
    std::size_t size() const override { return m_keys.size(); }
    bool isEmpty() const override { return m_keys.empty(); }
    std::vector<V> values() const override {
        std::vector<V> out;
        out.reserve(m_keys.size());
        for (const MapKey& key : m_keys)
            out.push_back(m_values.at(key));
        return out;
    }
    const std::vector<MapKey>& keys() const override { return m_keys; }

private:
    std::map<MapKey, V> m_values;
    std::vector<MapKey> m_keys;
};

} // namespace zev
