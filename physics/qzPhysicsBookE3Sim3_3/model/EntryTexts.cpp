// The list entries in both editions; see EntryTexts.h.
#include "EntryTexts.h"

namespace qzPhysicsBookE3Sim3_3 {

namespace {

// The Chinese wall labels set the opening bracket with thickness and unit, and the closing bracket,
// bold in a Latin face; the Chinese words keep the field's own font.
const std::vector<EntryText> ENTRY_TEXTS{
    {ListKind::WallMaterial, 1, "Brick wall (20 cm thick)",
     "磚牆<font face='Frutiger LT Std 45 Light'><b> (20 cm </b></font>厚<font face='Frutiger LT Std 45 "
     "Light'><b>)</b></font>"},
    {ListKind::WallMaterial, 2, "Insulated metal panel wall (10 cm thick)",
     "金屬隔熱板牆<font face='Frutiger LT Std 45 Light'><b> (10 cm </b></font>厚<font face='Frutiger LT Std "
     "45 Light'><b>)</b></font>"},
    {ListKind::WallMaterial, 3, "Lightweight concrete wall (20 cm thick)",
     "輕質混凝土牆<font face='Frutiger LT Std 45 Light'><b> (20 cm </b></font>厚<font face='Frutiger LT Std "
     "45 Light'><b>)</b></font>"},
    {ListKind::WallMaterial, 4, "Wooden wall (10 cm thick)",
     "木板牆<font face='Frutiger LT Std 45 Light'><b> (10 cm </b></font>厚<font face='Frutiger LT Std 45 "
     "Light'><b>)</b></font>"},
    {ListKind::GlazingStructure, 1, "Single-glazed", "單層玻璃"},
    {ListKind::GlazingStructure, 2, "Double-glazed", "雙層玻璃"},
    {ListKind::GlazingStructure, 3, "Triple-glazed", "三層玻璃"},
    {ListKind::GlassType, 1, "Clear glass", "清玻璃"},
    {ListKind::GlassType, 2, "Low-e glass", "低放射性玻璃"},
    {ListKind::GlassType, 3, "Reflective glass", "反光玻璃"},
    {ListKind::GlassType, 4, "Tinted glass", "着色玻璃"},
};

} // namespace

const std::vector<EntryText>& entryTexts() { return ENTRY_TEXTS; }

std::vector<Entry> entriesOf(ListKind list, Edition edition) {
    std::vector<Entry> out;
    for (const auto& e : ENTRY_TEXTS)
        if (e.list == list) out.push_back({edition == Edition::Chinese ? e.chinese : e.english, e.data});
    return out;
}

} // namespace qzPhysicsBookE3Sim3_3
