// A key of the ordered map: a text or a number, compared by value, or an object, compared by
// identity. The kind is part of the key, so the text "1" and the number 1 are two keys.
#pragma once

#include <compare>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>

namespace zev {

class MapKey {
public:
    MapKey(std::string text) : m_value(std::move(text)) {}
    MapKey(const char* text) : m_value(std::string(text)) {}
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) MapKey(N number)
        : m_value(static_cast<double>(number)) {}
    // The object stays alive while it is a key.
    template <class T>
    MapKey(std::shared_ptr<T> object) : m_value(std::shared_ptr<const void>(std::move(object))) {}

    bool isText() const { return m_value.index() == 0; }
    bool isNumber() const { return m_value.index() == 1; }
    bool isObject() const { return m_value.index() == 2; }
    const std::string& text() const { return std::get<0>(m_value); }
    double number() const { return std::get<1>(m_value); }
    const void* object() const { return std::get<2>(m_value).get(); }

    // A strict total order (every NaN is one key, after every other number) for the map's index.
    friend std::strong_ordering operator<=>(const MapKey& a, const MapKey& b);
    friend bool operator==(const MapKey& a, const MapKey& b) { return (a <=> b) == 0; }

private:
    std::variant<std::string, double, std::shared_ptr<const void>> m_value;
};

} // namespace zev
