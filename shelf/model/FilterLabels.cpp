// Filter box labels, rows and widths.
#include "shelf/model/FilterLabels.h"

#include <algorithm>

namespace shelf {

namespace {

// Splits at commas without trimming, so "a, b" gives "a" and " b". An empty list adds nothing, but
// an empty item does count: "a," adds "a" and "".
void addLabels(std::vector<std::string>& labels, std::string_view list) {
    if (list.empty()) return;
    for (;;) {
        std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        // Keeps the first occurrence, so labels stand in the order the catalogue first names them.
        if (std::find(labels.begin(), labels.end(), item) == labels.end()) labels.emplace_back(item);
        if (comma == std::string_view::npos) return;
        list.remove_prefix(comma + 1);
    }
}

std::vector<FilterRow> rowsOf(std::span<const std::string> labels, bool withAll) {
    std::vector<FilterRow> rows;
    // The empty data makes this row's filter value the same as that of a box without rows.
    if (withAll) rows.push_back({"All", ""});
    for (const std::string& label : labels)
        rows.push_back({label, label});
    return rows;
}

// The longest label's byte length, but at least 6.
int longest(std::span<const std::string> labels) {
    // The floor also covers the "All" row, which is not among the labels but has only 3 bytes.
    int n = 6;
    for (const std::string& label : labels)
        n = std::max(n, GetStringLength(label));
    return n;
}

} // namespace

FilterLabels FilterLabels::collect(std::span<const CatalogueItem> items) {
    FilterLabels labels;
    for (const CatalogueItem& item : items) {
        addLabels(labels.box1, item.ginfo.cls1);
        addLabels(labels.box2, item.ginfo.cls2);
    }
    return labels;
}

std::vector<FilterRow> filterbox2Rows(std::span<const std::string> labels) { return rowsOf(labels, true); }

// With a single label the box holds just that label, and with none it has no rows, whereas box 2
// always has "All".
std::vector<FilterRow> filterbox1Rows(std::span<const std::string> labels) {
    return rowsOf(labels, labels.size() >= 2);
}

// Counts bytes, not characters: a character that takes three bytes in UTF-8 counts as 3.
int GetStringLength(std::string_view text) { return static_cast<int>(text.size()); }

FilterBoxWidths FilterBoxWidths::compute(const FilterLabels& labels, std::string_view useqr) {
    // The boxes stand at horizontal scale 109.4 / 140 on the shelf; 14 own points a byte, counted from 5.
    constexpr double ownPerByte = 14;
    // Comes to 10.94 shelf points a byte.
    constexpr double shelfPerByte = 14 * 109.4 / 140;
    FilterBoxWidths w;
    int l1 = longest(labels.box1);
    int l2 = longest(labels.box2);
    // With 8 bytes, both boxes move left by 3 * 10.94 = 32.82 and box 2 gains 42 own points. Box 1
    // moves too, so box 2's growth does not change the offset between them.
    if (l2 > 6) {
        w.box2Dx -= shelfPerByte * (l2 - 5);
        w.box1Dx -= shelfPerByte * (l2 - 5);
        w.box2Extra = ownPerByte * (l2 - 5);
    }
    // Adds to any shift box 1 already took from box 2: 7 bytes move it a further 21.88.
    if (l1 > 6) {
        w.box1Dx -= shelfPerByte * (l1 - 5);
        w.box1Extra = ownPerByte * (l1 - 5);
    }
    // Only the exact text "false" shifts the boxes; a missing attribute reads as "" and does not.
    if (useqr == "false") {
        w.box1Dx += 60;
        w.box2Dx += 60;
    }
    return w;
}

} // namespace shelf
