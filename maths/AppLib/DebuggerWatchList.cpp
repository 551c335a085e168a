/*
 * Keeps the watched entries in one vector and derives both text columns from it through the same
 * line builder, so row i of the names always belongs to row i of the values.
 */
#include "maths/AppLib/DebuggerWatchList.h"

namespace AppLib::debugger {

std::string defaultWatchName(const std::string& className, const std::string& variableName) {
    const std::size_t cut = className.find_last_of(".:");
    const std::string shortName = cut == std::string::npos ? className : className.substr(cut + 1);
    return shortName + "." + variableName;
}

void WatchList::remove(const rt::EventDispatcher& object, const std::string& variableName) {
    // Counting down keeps the indexes still to be visited valid after an erase.
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        // Objects are matched by address, not by content.
        if (m_entries[i].obj.get() != &object) continue;
        if (variableName.empty()) {
            m_entries.erase(m_entries.begin() + static_cast<long>(i));
        } else if (m_entries[i].variableName == variableName) {
            m_entries.erase(m_entries.begin() + static_cast<long>(i));
            return;
        }
    }
}

namespace {
template <class Line> std::string lines(const std::vector<WatchEntry>& entries, Line line) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += "\n";
        text += line(entries[i]);
    }
    return text;
}
} // namespace

std::string WatchList::namesText() const {
    return lines(m_entries, [](const WatchEntry& e) { return e.displayName; });
}

std::string WatchList::valuesText() const {
    // The getter runs anew for each call, which makes the values live. An entry without one still
    // yields an empty line, as skipping it would shift the rows below.
    return lines(m_entries, [](const WatchEntry& e) { return e.value ? e.value() : std::string(); });
}

} // namespace AppLib::debugger
