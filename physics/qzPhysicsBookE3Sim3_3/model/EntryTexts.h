// The entries of the three lists with their labels in both editions, side by side.
#pragma once

#include "Edition.h"

#include <string_view>
#include <vector>

namespace qzPhysicsBookE3Sim3_3 {

enum class ListKind { WallMaterial, GlazingStructure, GlassType };

struct EntryText {
    ListKind list;
    int data; // the entry's position in its list + 1; also the frame of its picture
    std::string_view english;
    std::string_view chinese; // HTML: the Latin parts of the wall labels are set in another face
};

struct Entry {
    std::string_view label;
    int data;
};

// Every entry of every list, in list order.
const std::vector<EntryText>& entryTexts();
// The entries of one list in the edition's labels, in list order.
std::vector<Entry> entriesOf(ListKind list, Edition edition);

} // namespace qzPhysicsBookE3Sim3_3
