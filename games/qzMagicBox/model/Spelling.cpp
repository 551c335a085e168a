// The spelling game's rules; see Spelling.h.
#include "games/qzMagicBox/model/Spelling.h"

#include "games/qzGameKit/StringUtils.h"
#include "games/qzMagicBox/model/WordLists.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qzMagicBox {

// The rules store nothing: callers pass in the word, tile frames, clock time or queue and get the
// next values. Tiles and monkey frames count from 1 but are looked up from 0, hence the "- 1" at
// each access. Words shorter than 10 are centred: 5 letters start at (10 - 5) / 2 + 1 = 3.
int startIndexOf(std::string_view word) {
    const int length = static_cast<int>(word.size());
    return length < 10 ? (10 - length) / 2 + 1 : 1;
}

int letterFrame(char letter) {
    const int lower = std::tolower(static_cast<unsigned char>(letter));
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 1 : BLANK_FRAME;
}

int lettersToComplete(std::string_view word) {
    return static_cast<int>(std::count_if(word.begin(), word.end(), [](char c) { return c != ' '; }));
}

// A repeated letter returns all its blank tiles at once; tiles already filled are left out, so the
// list can be empty. The match is case-sensitive.
std::vector<int> tilesToFill(std::string_view word, int startIndex, const TileFrames& frames, char letter) {
    std::vector<int> tiles;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int tile = startIndex + static_cast<int>(i);
        if (word[i] != letter || tile < 1 || tile > TILE_COUNT) continue;
        if (frames[static_cast<std::size_t>(tile - 1)] == BLANK_FRAME) tiles.push_back(tile);
    }
    return tiles;
}

char buttonLetter(std::string_view name) {
    if (name.size() < 5 || name.substr(0, 3) != "btn") return 0;
    // "btn_a" gives 'a'; the character at index 3 is not tested.
    return name[4];
}

namespace {
constexpr std::array<int, 9> RIGHT = {2, 2, 4, 2, 6, 4, 8, 6, 8};
constexpr std::array<int, 9> WRONG = {3, 1, 5, 3, 7, 5, 9, 7, 9};
// Frames are clamped to 1 to MONKEY_FOOT, which must not exceed the tables' nine entries.
std::size_t tableIndex(int frame) { return static_cast<std::size_t>(std::clamp(frame, 1, MONKEY_FOOT) - 1); }
} // namespace

int monkeyAfterRight(int frame) { return RIGHT[tableIndex(frame)]; }

WrongMove monkeyAfterWrong(int frame) {
    const std::size_t i = tableIndex(frame);
    // Index 6 is frame 7: only the step from 7 to 9 sets the flag, not staying on 9.
    return {WRONG[i], i == 6};
}

int clockTicks(double frameRate) { return static_cast<int>(std::lround(CLOCK_SECONDS * frameRate)); }

ClockTick tickClock(int time, double frameRate) {
    const int left = time - 1;
    const int seconds = frameRate > 0 ? static_cast<int>(std::ceil(left / frameRate)) : 0;
    // Equality holds on a single tick of a countdown: at 24 frames a second, time 121 leaves 120,
    // so seconds is 5 and alarm is true.
    const bool alarm = left == static_cast<int>(std::lround(5 * frameRate));
    return {left, seconds, alarm, left <= 0};
}

std::vector<std::string> gameData(std::string_view classPrefix, const qzGameKit::UniformSource& random) {
    auto list = splitWordList(wordListText(classPrefix));
    return qzGameKit::PelvoFunction::RandomSortArray(list, random);
}

std::string takeNextWord(std::vector<std::string>& queue, std::string_view classPrefix,
                         const qzGameKit::UniformSource& random) {
    if (queue.empty()) {
        queue = gameData(classPrefix, random);
        // gameData has already shuffled once, so a refill of n words takes 2n draws from random.
        qzGameKit::PelvoFunction::RandomSortArray(queue, random);
    }
    std::string word = std::move(queue.back());
    queue.pop_back();
    return word;
}

std::string soundName(std::string_view name) {
    std::string out = qzGameKit::StringUtils::TrimAllSpace(name);
    // "blue whale" becomes "bluewhalemp3"; a name that already holds "mp3" anywhere gets no second
    // one.
    if (out.find("mp3") == std::string::npos) out += "mp3";
    return out;
}

} // namespace qzMagicBox
