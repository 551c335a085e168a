// The ordered map's key order, answers and key identity, and the suite event's defaults.
#include "games/zev/utils/hashmap/HashMap.h"
#include "games/zev/model/event/BrimwellEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using zev::HashMap;
using zev::MapKey;

namespace {
// Gives the keys in map order as plain text. The kind of a key is lost on the way, so the test
// that mixes kinds checks size and get instead.
std::vector<std::string> textKeys(const HashMap<int>& map) {
    std::vector<std::string> out;
    for (const MapKey& key : map.keys())
        out.push_back(key.text());
    return out;
}
} // namespace

TEST(HashMap, APutKeepsTheFirstPlaceAndAnswersTheOldValue) {
    HashMap<int> map;
    EXPECT_EQ(map.put("a", 1), std::nullopt);
    EXPECT_EQ(map.put("b", 2), std::nullopt);
    // put answers the value it replaced, or none for a new key. Replacing keeps the place: "a"
    // stays ahead of "b", and values() follows the same order, giving 3 before 2.
    EXPECT_EQ(map.put("a", 3), 1);
    EXPECT_EQ(textKeys(map), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(map.values(), (std::vector<int>{3, 2}));
    EXPECT_EQ(map.size(), 2u);

    EXPECT_EQ(map.remove("a"), 3);
    // Removal forgets the place as well as the value, so "a" counts as new and goes to the end.
    EXPECT_EQ(map.put("a", 4), std::nullopt);
    EXPECT_EQ(textKeys(map), (std::vector<std::string>{"b", "a"}));
}

TEST(HashMap, AnAbsentKeyAnswersNoneAndChangesNothing) {
    HashMap<int> map;
    map.put("a", 1);
    // Looking up or removing an absent key must not insert it, as operator[] on a std::map would;
    // the keys and values are compared afterwards to prove it.
    EXPECT_EQ(map.get("z"), std::nullopt);
    EXPECT_EQ(map.remove("z"), std::nullopt);
    EXPECT_FALSE(map.containsKey("z"));
    EXPECT_EQ(textKeys(map), std::vector<std::string>{"a"});
    EXPECT_EQ(map.values(), std::vector<int>{1});
}

TEST(HashMap, ZeroAndTheEmptyTextArePresentValues) {
    HashMap<int> numbers;
    numbers.put("zero", 0);
    EXPECT_TRUE(numbers.containsKey("zero"));
    EXPECT_TRUE(numbers.containsValue(0));
    // The optional holds 0, which differs from the empty optional of an absent key. Callers must
    // test for presence, not for a nonzero value.
    EXPECT_EQ(numbers.get("zero"), 0);
    HashMap<std::string> texts;
    texts.put("empty", "");
    EXPECT_TRUE(texts.containsKey("empty"));
    EXPECT_TRUE(texts.containsValue(""));
    EXPECT_FALSE(texts.isEmpty());
}

TEST(HashMap, PutAllReplacesTheContentsAndOfItselfEmptiesTheMap) {
    HashMap<int> source;
    source.put("x", 1);
    source.put("y", 2);
    HashMap<int> target;
    // "old" is there to show that putAll replaces and does not merge: it is gone afterwards.
    target.put("old", 9);
    target.putAll(source);
    EXPECT_EQ(textKeys(target), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(target.values(), (std::vector<int>{1, 2}));

    // Since the target drops its old contents, a map given itself has nothing left to copy and
    // ends up empty. Callers must not expect this call to leave the map unchanged.
    source.putAll(source);
    EXPECT_TRUE(source.isEmpty());
    EXPECT_TRUE(source.keys().empty());
}

TEST(HashMap, KeysCompareByKindAndValueAndObjectsByIdentity) {
    HashMap<int> map;
    map.put("1", 1);
    // The text "1" and the number 1 are two keys, while the integer 1 and the double 1.0 are the
    // same one.
    map.put(1, 2);
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.get("1"), 1);
    EXPECT_EQ(map.get(1.0), 2);
    EXPECT_EQ(map.put(-0.0, 3), std::nullopt);
    EXPECT_EQ(map.get(0), 3); // -0 and 0 are one number
    // NaN is unequal to itself in ordinary comparison, so the key comparison has to treat it
    // specially or the entry could never be found again.
    map.put(std::nan(""), 4);
    EXPECT_EQ(map.get(std::nan("")), 4);

    // Two objects with equal text: a shared pointer is a key by the object it points to, so second
    // does not find the entry of first, and neither does the plain text "same".
    auto first = std::make_shared<std::string>("same");
    auto second = std::make_shared<std::string>("same");
    map.put(first, 5);
    EXPECT_EQ(map.get(first), 5);
    EXPECT_EQ(map.get(second), std::nullopt);
    EXPECT_EQ(map.get("same"), std::nullopt);
}

TEST(HashMap, ClearEmptiesTheMapAndContainsValueFollowsThePresentKeys) {
    HashMap<int> map;
    map.put("a", 7);
    map.put("b", 8);
    // 7 was held only under "a", so containsValue must stop finding it once that key is removed.
    map.remove("a");
    EXPECT_FALSE(map.containsValue(7));
    EXPECT_TRUE(map.containsValue(8));
    map.clear();
    EXPECT_TRUE(map.isEmpty());
    EXPECT_EQ(map.size(), 0u);
    EXPECT_FALSE(map.containsKey("b"));
}

TEST(BrimwellEvent, ATypeAloneCarriesNoDataNeitherBubblesNorCancels) {
    zev::BrimwellEvent plain(zev::BrimwellEvent::EVENT_WRITE_FILE_FAIL);
    EXPECT_EQ(plain.type(), "write_file_fail");
    EXPECT_FALSE(plain.data().has_value());
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());

    // The text is wrapped in std::string because std::any keeps the exact type given; a bare
    // literal would be stored as const char* and the cast below would throw.
    zev::BrimwellEvent carrying(zev::BrimwellEvent::EVENT_RECORD_WORK, std::string("drawing"), true, true);
    EXPECT_EQ(std::any_cast<std::string>(carrying.data()), "drawing");
    EXPECT_TRUE(carrying.bubbles());
    EXPECT_TRUE(carrying.cancelable());
}
