// The spelling game's word lists: one text per class prefix, entries separated by ",". An entry is
// a lower-case word or two words joined by one blank, which belongs to the entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzMagicBox {

// The list text of a prefix; "" for a prefix the game does not know.
std::string_view wordListText(std::string_view classPrefix);
// The entries of a list text, split at ","; "" gives one empty entry.
std::vector<std::string> splitWordList(std::string_view text);

} // namespace qzMagicBox
