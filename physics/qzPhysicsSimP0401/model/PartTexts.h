// The plant's 12 parts as the info panel shows them: title and explanation in both editions, by
// entry (the number a part button passes to updateInfo). Entries 4 and 10 share the title
// "Coolant": the primary circuit's water and the condenser's cooling water.
#pragma once

#include "Edition.h"

#include <array>
#include <string_view>

namespace qzPhysicsSimP0401 {

// One row holds four views onto string literals, so copying a row copies no text and the views
// stay valid for the whole run. The table fills the members by position: both titles first, then
// both explanations, English before Chinese. All four have the same type, so a swapped pair would
// still compile and show the wrong text.
struct PartText {
    std::string_view englishTitle;
    std::string_view chineseTitle;
    std::string_view englishInfo;
    std::string_view chineseInfo;
};

// Sizes PART_TEXTS and is the exclusive upper bound in updateInfo, so entries 0 to 11 are valid.
// Raised without a new row, it would leave a last row of empty strings that updateInfo accepts;
// set below the number of rows, it would not compile.
inline constexpr int PART_COUNT = 12;
// The entry that clears the info panel.
inline constexpr int NO_PART = 9999;

// A row's position is its entry, so the order must agree with the entries in PART_BUTTONS: part5
// carries 8, which picks the ninth row, "Generator". Inserting or moving a row shifts the texts of
// the parts behind it without a compile error. Neighbouring literals are joined with nothing
// between them, hence the space that ends each broken English line.
inline constexpr std::array<PartText, PART_COUNT> PART_TEXTS{{
    {"Reactor pressure vessel", "反應堆壓力容器",
     "Nuclear fission takes place in the fuel inside this thick steel vessel. The energy it releases "
     "heats the water flowing through the vessel.",
     "核裂變在這個厚鋼容器內的燃料中進行，釋放的能量把流經容器的水加熱。"},
    {"Control rods", "控制棒",
     "The control rods contain materials such as boron that absorb neutrons. Lowering them into the "
     "core absorbs more neutrons and slows the fission; raising them lets the fission speed up.",
     "控制棒含有硼等能吸收中子的物質。把控制棒降入堆芯會吸收更多中子，令裂變減慢；升高控制棒則令裂變加快。"},
    {"Moderator", "減速劑",
     "The water around the fuel slows down the fast neutrons released in fission. Slow neutrons are "
     "much more likely to cause further fission of uranium-235 nuclei.",
     "燃料周圍的水使裂變放出的快中子減速。慢中子較容易引起鈾-235 原子核進一步裂變。"},
    {"Fuel elements", "燃料組件",
     "The fuel is pellets of uranium dioxide, enriched in uranium-235, stacked in long metal tubes. "
     "The tubes are grouped into fuel elements in the core.",
     "燃料是濃縮了鈾-235 的二氧化鈾芯塊，疊放在長金屬管內；這些金屬管在堆芯內組成燃料組件。"},
    {"Coolant", "冷卻劑",
     "Water under high pressure is pumped through the core. It carries the energy released by "
     "fission away from the vessel to the steam generator.",
     "高壓的水被泵入堆芯，把裂變釋放的能量帶離壓力容器，送往蒸汽鍋爐。"},
    {"Pressurizer", "穩壓器",
     "The pressurizer keeps the water of the primary circuit at a very high pressure, so that it "
     "stays liquid even at about 300 °C.",
     "穩壓器使一回路的水保持在很高的壓力，讓水在約 300 °C 時仍然是液態。"},
    {"Steam generator", "蒸汽鍋爐",
     "The hot water of the primary circuit flows through thousands of tubes. It boils the water of "
     "the secondary circuit around them into steam.",
     "一回路的熱水流經數以千計的管道，把管道周圍二回路的水煮沸成為蒸汽。"},
    {"Turbine", "渦輪機",
     "The high-pressure steam pushes on the turbine's blades and makes it spin. The turbine turns "
     "the generator on the same shaft.",
     "高壓蒸汽推動渦輪機的葉片使它轉動，渦輪機再帶動同一軸上的發電機。"},
    {"Generator", "發電機",
     "The turbine spins coils in a magnetic field inside the generator. By electromagnetic "
     "induction this produces electricity for the grid.",
     "渦輪機帶動發電機內的線圈在磁場中轉動，透過電磁感應產生電力，輸送到電網。"},
    {"Condenser", "凝結器",
     "The steam leaving the turbine passes over cold pipes and condenses back into water. The water "
     "is then pumped back to the steam generator.",
     "離開渦輪機的蒸汽經過冷的管道，凝結成水，再被泵回蒸汽鍋爐。"},
    {"Coolant", "冷卻劑",
     "Cold water from a river, the sea or a cooling tower flows through the condenser's pipes. It "
     "carries away the energy that the steam gives up as it condenses.",
     "來自河流、海洋或冷卻塔的冷水流經凝結器的管道，帶走蒸汽凝結時放出的能量。"},
    {"Water pump", "水泵",
     "The pump keeps the water of the primary circuit flowing: it drives the water from the steam "
     "generator back through the reactor vessel.",
     "水泵使一回路的水不停流動，把從蒸汽鍋爐流出的水推回反應堆壓力容器。"},
}};

// Hands out the table's own view without allocating; a value other than Chinese falls to the
// English title.
constexpr std::string_view titleOf(const PartText& part, Edition edition) {
    return edition == Edition::Chinese ? part.chineseTitle : part.englishTitle;
}
// Chooses by the same test as titleOf, so title and explanation shown together are in one
// language.
constexpr std::string_view infoOf(const PartText& part, Edition edition) {
    return edition == Edition::Chinese ? part.chineseInfo : part.englishInfo;
}

} // namespace qzPhysicsSimP0401
