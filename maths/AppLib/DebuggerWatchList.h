// The debug overlay's watched properties in the order they were added, and their two columns of
// text. The same property may be watched more than once.
#pragma once

#include "runtime/core/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace AppLib::debugger {

struct WatchEntry {
    std::shared_ptr<rt::EventDispatcher> obj;
    std::string variableName;
    std::string displayName;
    std::function<std::string()> value;
};

// The class name without its package ("qzMath.Chart" or "qzMath::Chart" give "Chart"), ".", and
// the property.
std::string defaultWatchName(const std::string& className, const std::string& variableName);

class WatchList {
public:
    void add(WatchEntry entry) { m_entries.push_back(std::move(entry)); }
    // Searches from the last entry: without a property every entry of the object goes, with one
    // only the last entry of that object and property.
    void remove(const rt::EventDispatcher& object, const std::string& variableName);
    void clear() { m_entries.clear(); }
    const std::vector<WatchEntry>& entries() const { return m_entries; }

    // The display names and the current values, one line each, in the same order.
    std::string namesText() const;
    std::string valuesText() const;

private:
    std::vector<WatchEntry> m_entries;
};

} // namespace AppLib::debugger
