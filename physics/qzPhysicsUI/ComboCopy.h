// How one module's copy of the drop-down list differs from another's: the variant and the forms of
// its texts. Each module passes its copy's value to the ComboBox it builds.
#pragma once

#include <optional>
#include <string_view>

namespace qzPhysicsUI {

enum class ComboVariant {
    EverySet,      // sends its change event on every set of selectedIndex; filled once
    UserClickOnly, // sends it only after a user's click on a row; addItem, refill, selectedItem
};

// What a row's `txt` and `txt1` show.
enum class RowText { Label, BoldLabel };
// What the display's `txt` shows on a selection: the entry's label as HTML, or the selected row's
// plain text (its markup gone), either of them optionally in bold.
enum class DisplayText { Label, BoldLabel, RowText, BoldRowText };
// The distance between the tops of neighbouring rows.
enum class RowPitch { Nominal, RowHeight };

struct ComboCopy {
    ComboVariant variant{ComboVariant::EverySet};
    RowText rowText{RowText::Label};
    DisplayText displayText{DisplayText::Label};
    RowPitch pitch{RowPitch::RowHeight};

    double listInset() const { return variant == ComboVariant::UserClickOnly ? 14 : 0; }
    double rowX() const { return variant == ComboVariant::UserClickOnly ? 10 : 0; }
    bool operator==(const ComboCopy&) const = default;
};

// The copies of the physics modules, by the asset name of the row symbol they are built with.
struct ComboCopyEntry {
    std::string_view rowSymbol;
    ComboCopy copy;
};

inline constexpr ComboCopyEntry COMBO_COPIES[] = {
    {"qzPhysicsBook5Sim2_2_ComboBox_Item",
     {ComboVariant::EverySet, RowText::Label, DisplayText::Label, RowPitch::RowHeight}},
    {"qzPhysicsBook5Sim2_2_ComboBox_Item_ce",
     {ComboVariant::EverySet, RowText::Label, DisplayText::Label, RowPitch::RowHeight}},
    {"qzPhysicsBookE3Sim3_3_ComboBox_Item",
     {ComboVariant::EverySet, RowText::Label, DisplayText::BoldLabel, RowPitch::RowHeight}},
    {"qzPhysicsBookE3Sim3_3_ComboBox_Item_ce",
     {ComboVariant::EverySet, RowText::Label, DisplayText::Label, RowPitch::RowHeight}},
    {"qzPhysicsSimE40203_ComboBox_Item",
     {ComboVariant::UserClickOnly, RowText::BoldLabel, DisplayText::BoldRowText, RowPitch::Nominal}},
    {"qzPhysicsSimE40203_ComboBox_Item_ce",
     {ComboVariant::UserClickOnly, RowText::Label, DisplayText::Label, RowPitch::Nominal}},
    {"qzPhysicsSimE40301_ComboBox_Item",
     {ComboVariant::UserClickOnly, RowText::BoldLabel, DisplayText::BoldRowText, RowPitch::RowHeight}},
    {"qzPhysicsSimE40301_ComboBox_Item_ce",
     {ComboVariant::UserClickOnly, RowText::Label, DisplayText::RowText, RowPitch::RowHeight}},
};

// The copy built with that row symbol; none for a name outside the table.
constexpr std::optional<ComboCopy> comboCopyFor(std::string_view rowSymbol) {
    for (const auto& entry : COMBO_COPIES)
        if (entry.rowSymbol == rowSymbol) return entry.copy;
    return std::nullopt;
}

} // namespace qzPhysicsUI
