// In-memory stores for tests: nothing touches the disk; stores opened by the same name from one
// provider share their values, as the file stores do.
#pragma once

#include "runtime/services/KeyValueStore.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class MemoryKeyValueStore : public KeyValueStore {
public:
    std::optional<std::string> get(const std::string& key) override {
        auto it = m_values.find(key);
        if (it == m_values.end()) return std::nullopt;
        return it->second;
    }
    bool set(const std::string& key, const std::string& value) override {
        m_values[key] = value;
        ++m_writes;
        return true;
    }
    bool remove(const std::string& key) override {
        m_values.erase(key);
        ++m_writes;
        return true;
    }
    std::vector<std::string> keys() override {
        std::vector<std::string> out;
        for (const auto& entry : m_values)
            out.push_back(entry.first);
        return out;
    }
    bool clear() override {
        m_values.clear();
        ++m_writes;
        return true;
    }
    const std::map<std::string, std::string>& values() const { return m_values; }
    int writes() const { return m_writes; }

private:
    std::map<std::string, std::string> m_values;
    int m_writes{0};
};

class MemoryKeyValueStoreProvider : public KeyValueStoreProvider {
public:
    std::shared_ptr<KeyValueStore> open(const std::string& name) override { return store(name); }
    // The typed store behind a name, for a test to look into or to preset.
    std::shared_ptr<MemoryKeyValueStore> store(const std::string& name) {
        auto& slot = m_stores[name];
        if (!slot) slot = std::make_shared<MemoryKeyValueStore>();
        return slot;
    }

private:
    std::map<std::string, std::shared_ptr<MemoryKeyValueStore>> m_stores;
};

} // namespace rt
