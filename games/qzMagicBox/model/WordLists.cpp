// The three modules' word lists; see WordLists.h.
#include "games/qzMagicBox/model/WordLists.h"

namespace qzMagicBox {

namespace {
// Adjacent literals join with nothing between them, so each line but the last must end with its
// own comma; without the one after "teeth" the list would hold "teethapple".
constexpr std::string_view B8 = "dog,fish,bird,tree,book,green,happy,ball,jump,chicken,sun,banana,teeth,"
                                "apple,cat";
constexpr std::string_view D2 = "lion,frog,duck,horse,zebra,rabbit,monkey,tiger,turtle,parrot,"
                                "giraffe,penguin,dolphin,elephant,kangaroo,crocodile,butterfly,"
                                "octopus,squirrel,caterpillar,strawberry,blue whale";
// Two-word entries count their blank as a character: "birthday party" takes 14 of the 20 tiles. An
// entry of more than 20 characters would have letters with no tile to show them.
constexpr std::string_view G9 = "ant,bee,owl,kite,cloud,river,pencil,window,garden,rainbow,"
                                "teacher,kitchen,library,hospital,umbrella,sandwich,mountain,"
                                "chocolate,breakfast,playground,basketball,grandmother,"
                                "watermelon,bus driver,birthday party";
} // namespace

// The views point at constants, so they stay valid for the whole run.
std::string_view wordListText(std::string_view classPrefix) {
    if (classPrefix == "qz_mg_b8_") return B8;
    if (classPrefix == "qz_mg_d2_") return D2;
    if (classPrefix == "qz_mg_g9_") return G9;
    return {};
}

std::vector<std::string> splitWordList(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // For "dog,fish" the first comma is at 3, giving "dog", and the search goes on from 4; no
        // further comma, so the rest is the last entry.
        entries.emplace_back(text.substr(from, comma == std::string_view::npos ? text.npos : comma - from));
        if (comma == std::string_view::npos) return entries;
        from = comma + 1;
    }
}

} // namespace qzMagicBox
