// The operations of a map that keeps its keys in insertion order.
#pragma once

#include "games/zev/utils/hashmap/MapKey.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace zev {

template <class V> class IHashMap {
public:
    virtual ~IHashMap() = default;

    virtual void clear() = 0;
    virtual bool containsKey(const MapKey& key) const = 0;
    virtual bool containsValue(const V& value) const = 0;
    virtual std::optional<V> get(const MapKey& key) const = 0;
    // A present key keeps its place and the old value is the answer; a new key goes last.
    virtual std::optional<V> put(const MapKey& key, V value) = 0;
    virtual std::optional<V> remove(const MapKey& key) = 0;
    // Empties this map first, then copies the other map's entries in its key order.
    virtual void putAll(const IHashMap<V>& other) = 0;
    virtual std::size_t size() const = 0;
    virtual bool isEmpty() const = 0;
    virtual std::vector<V> values() const = 0;
    virtual const std::vector<MapKey>& keys() const = 0;
};

} // namespace zev
