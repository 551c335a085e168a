// The spelling game's rules without a display: where a word stands on the twenty tiles, which tiles
// a pressed letter fills, the monkey's moves, the two-minute clock in frame ticks, the word queue
// and the sound names.
#pragma once

#include "games/qzGameKit/PelvoFunction.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qzMagicBox {

constexpr int TILE_COUNT = 20;
constexpr int BLANK_FRAME = 27; // wordMc's blank; frames 1 to 26 are a to z
constexpr int MONKEY_START = 4;
constexpr int MONKEY_FOOT = 9;
constexpr int CLOCK_SECONDS = 120;

// The tile (1 to 20) of the word's first character: a word shorter than 10 characters is centred
// on tiles 1 to 10, a longer one starts at tile 1.
int startIndexOf(std::string_view word);
// wordMc's frame of a letter: "a" 1 to "z" 26 (upper case too); any other character the blank.
int letterFrame(char letter);
// Letters a word needs filled to be complete: its length with its blanks removed.
int lettersToComplete(std::string_view word);

// wordMc's frame on each tile, tile 1 first.
using TileFrames = std::array<int, TILE_COUNT>;
// The tiles a press of letter fills: every position of the word holding that letter whose tile
// still shows the blank. Empty when the letter is wrong (not in the word, or all its places filled).
std::vector<int> tilesToFill(std::string_view word, int startIndex, const TileFrames& frames, char letter);

// The letter of a letter button's instance name ("btn_a" -> 'a'; the fourth character is skipped),
// or 0 for a name that holds none.
char buttonLetter(std::string_view name);

// monkeyMc's frame after a right or a wrong letter; frames outside 1 to 9 count as the nearest.
int monkeyAfterRight(int frame);
struct WrongMove {
    int frame;
    bool reveal; // the monkey reached the foot from frame 7: the word is shown
    bool operator==(const WrongMove&) const = default;
};
WrongMove monkeyAfterWrong(int frame);

// The clock in frame ticks: 120 s at the stage's rate.
int clockTicks(double frameRate);
struct ClockTick {
    int time;    // ticks left after this tick
    int seconds; // shown: ticks left over the rate, rounded up
    bool alarm;  // exactly 5 s of ticks left: the alarm starts
    bool timeUp; // no ticks left
};
ClockTick tickClock(int time, double frameRate);

// The prefix's list, split and shuffled.
std::vector<std::string> gameData(std::string_view classPrefix, const qzGameKit::UniformSource& random);
// Takes the next word from the end of the queue; an empty queue is first refilled with the whole
// list, freshly built and shuffled, and shuffled once more.
std::string takeNextWord(std::vector<std::string>& queue, std::string_view classPrefix,
                         const qzGameKit::UniformSource& random);

// A sound's asset name after the prefix: blanks removed, "mp3" appended unless it holds "mp3"
// ("blue whale" -> "bluewhalemp3", "VO" -> "VOmp3").
std::string soundName(std::string_view name);

} // namespace qzMagicBox
