// A named, persistent store of text values (the host's "lumra"). Every change is written through
// before the call returns; a key never written reads as absent.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    // Return false when the change could not be made durable (it still holds for this object).
    virtual bool set(const std::string& key, const std::string& value) = 0;
    virtual bool remove(const std::string& key) = 0;
    // Every key the store holds, in ascending byte order.
    virtual std::vector<std::string> keys() = 0;
    // Removes every key together with the store's copy on disk; false when that copy stays.
    virtual bool clear() = 0;
};

// Opens stores by name. Two stores opened by the same name see each other's writes.
class KeyValueStoreProvider {
public:
    virtual ~KeyValueStoreProvider() = default;
    virtual std::shared_ptr<KeyValueStore> open(const std::string& name) = 0;
};

} // namespace rt
