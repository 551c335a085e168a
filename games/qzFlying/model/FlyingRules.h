// The flying game's rules without a display: the category table from the answer template's labels,
// the passes of the item queue, the draw of an entry, where a new item stands, the bird's clamp, the
// catch choice, the background leapfrog and the clock's tick. Every draw comes from an injected
// uniform source.
#pragma once

#include "games/qzGameKit/PelvoFunction.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qzFlying {

// A word is a frame number of the answer template; 0 in the item queue is a bubble.
constexpr int BUBBLE = 0;
constexpr int ITEMS_IN_PLAY = 3;
constexpr double START_HEIGHT = 269;
constexpr double LOWEST_TARGET = 60;
constexpr double HIGHEST_TARGET = 467.25;
constexpr double SPEED = 8;
constexpr double RISEN_OUT_Y = -300;
constexpr int LEVEL_ONE_SECONDS = 120;
constexpr int LEVEL_TWO_SECONDS = 90;
constexpr int ROUND_MARKS = 5;
constexpr int EARNED_FRAME = 3;
constexpr const char* INTRO_TWO_PREFIX = "qz_flg_d9_";

struct Category {
    std::vector<int> right;
    std::vector<int> wrong;
    bool operator==(const Category&) const = default;
};

// labelFrames: the frames of the template's labels in frame order (their names are not read);
// lastFrame: the template's last frame. Labels 2i and 2i+1 open category i's right and wrong words;
// an odd last label only ends the wrong words before it.
std::vector<Category> categoriesFromLabels(const std::vector<int>& labelFrames, int lastFrame);

// The intro voice of a category (index from 0): "VO1mp3" for index 2 under the prefix
// "qz_flg_d9_", else "VOmp3".
std::string introVoice(const std::string& classPrefix, int categoryIndex);
// A name that contains "mp3" is a sound name already; a word w is the sound "sound" w "_mp3".
std::string soundName(const std::string& name);
std::string questionVoice(int categoryIndex);

// One pass of the item queue (R: right words not yet caught, W: the category's wrong words; both
// copied and shuffled here). Groups of wrong places each followed by one right word; in level 2 a
// bubble takes the wrong place after m + 1 wrong words, m drawn from 3 to 5.
std::vector<int> buildPass(const std::vector<int>& rightLeft, const std::vector<int>& wrong, int level,
                           const qzGameKit::UniformSource& random);

// The next entry of the queue for a new item. An empty queue is first refilled by buildPass; a
// queue that stays empty gives a bubble. An entry equal to the word the newest item in play shows
// is dropped (newestWord: absent with no item in play, BUBBLE for a bubble); a bubble is never
// dropped.
int getWord(std::deque<int>& queue, std::optional<int> newestWord,
            const std::function<std::vector<int>()>& buildPass);

struct ItemPlace {
    double x{0};
    double y{0};
    int frame{0}; // the word's frame, or a bubble's look 1 to 3
};
// Where the item of an entry for slot n stands in the answer layer.
ItemPlace itemPlace(int entry, int slot, const qzGameKit::UniformSource& random);

double clampTarget(double y);
// The oldest item touched (touched[i] for the items in play, oldest first), or none.
std::optional<std::size_t> caughtItem(const std::vector<bool>& touched);

// How far the background moves left each tick.
double backgroundStep(int level);

enum class Tile { First, Second };
struct TileJump {
    Tile tile;
    double x; // its new x inside the background
};
// The leapfrog of the background's two tiles (x and width inside the background): the tile with the
// smaller x (mapMc2 on a tie) jumps behind the other once its stage x passes the threshold, scaled by
// stageWidth / 800.
std::optional<TileJump> leapfrog(double x1, double width1, double x2, double width2, double leadingStageX,
                                 double stageWidth);

struct ClockTick {
    int seconds{0};
    bool startAlarm{false};
    bool roundEnd{false};
};
// One second of the clock taken from seconds left.
ClockTick clockTick(int seconds);

} // namespace qzFlying
