// What the two filter boxes offer: their labels, their rows, and how far long labels widen them.
#pragma once

#include "shelf/model/CatalogueItem.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shelf {

// The distinct labels of each box in first-seen order: box 1 from "cls1", box 2 from "cls2". A list
// is split at every comma and each item kept as it stands (spaces and empty items included); an
// empty list adds none.
struct FilterLabels {
    std::vector<std::string> box1;
    std::vector<std::string> box2;

    static FilterLabels collect(std::span<const CatalogueItem> items);
};

struct FilterRow {
    std::string label;
    std::string data;
    bool operator==(const FilterRow&) const = default;
};

// Box 2: "All" (data "") and then one row per label. Box 1: nothing without labels; "All" first only
// with two labels or more.
std::vector<FilterRow> filterbox2Rows(std::span<const std::string> labels);
std::vector<FilterRow> filterbox1Rows(std::span<const std::string> labels);

// `GetStringLength`: a label's length is its UTF-8 byte length.
int GetStringLength(std::string_view text);

// Moves (shelf points, x) and extra widths (the box's own points) of the two boxes. Each box keeps its
// right edge as it grows; with "qrenabled" "false" both also move 60 points right.
struct FilterBoxWidths {
    double box1Dx{0};
    double box1Extra{0};
    double box2Dx{0};
    double box2Extra{0};

    static FilterBoxWidths compute(const FilterLabels& labels, std::string_view useqr);
};

} // namespace shelf
