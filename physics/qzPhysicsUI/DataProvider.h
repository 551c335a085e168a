// The ordered entries from which a drop-down list is filled. An entry is the module's own record:
// the list reads its `label` and `data`, and hands back the very record it was given.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace qzPhysicsUI {

// A module that needs more fields derives from it; they travel along untouched.
struct ComboItem {
    ComboItem() = default;
    ComboItem(std::string text, std::any value) : label(std::move(text)), data(std::move(value)) {}
    virtual ~ComboItem() = default;

    std::string label; // HTML: font faces and bold may mark it up
    std::any data;
};

using ComboEntry = std::shared_ptr<const ComboItem>;

class DataProvider {
public:
    DataProvider() = default;
    explicit DataProvider(std::vector<ComboEntry> entries) : m_entries(std::move(entries)) {}

    void addItem(ComboEntry obj) { m_entries.push_back(std::move(obj)); }
    // Null past the end.
    ComboEntry getItemAt(unsigned i) const { return i < m_entries.size() ? m_entries[i] : nullptr; }
    unsigned length() const { return static_cast<unsigned>(m_entries.size()); }
    void removeAll() { m_entries.clear(); }

private:
    std::vector<ComboEntry> m_entries;
};

} // namespace qzPhysicsUI
