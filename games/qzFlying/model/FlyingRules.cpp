/*
 * Works out the flying game's decisions as free functions that keep nothing between calls. Word
 * lists cut from the template's labels feed buildPass, whose entries getWord takes from a queue
 * the caller owns, and itemPlace turns each entry into a position. Catching, scrolling and the
 * clock are separate calculations on values passed in. Chance enters only through the source
 * handed over, so the order of draws is part of the result.
 */
#include "games/qzFlying/model/FlyingRules.h"

#include "games/qzGameKit/StringUtils.h"

#include <algorithm>
#include <cmath>

namespace qzFlying {

namespace {

constexpr double FIRST_TILE_LEAD = -1678.1;
constexpr double SECOND_TILE_LEAD = -1947.25;
constexpr double FIRST_TILE_OVERLAP = 100;
constexpr double SECOND_TILE_OVERLAP = 370;
constexpr double AUTHORED_WIDTH = 800;

// 1 + floor(r n): one of 1 to n, each with probability 1/n.
int oneTo(int n, const qzGameKit::UniformSource& random) {
    // A draw of 0.5 with n = 3 gives 2; the clamp catches a source that returns exactly 1, which
    // would give n + 1.
    const int k = 1 + static_cast<int>(std::floor(random() * n));
    return std::clamp(k, 1, n);
}

std::vector<int> shuffled(std::vector<int> list, const qzGameKit::UniformSource& random) {
    qzGameKit::PelvoFunction::RandomSortArray(list, random);
    return list;
}

} // namespace

std::vector<Category> categoriesFromLabels(const std::vector<int>& labelFrames, int lastFrame) {
    std::vector<Category> table(labelFrames.size() / 2);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int wrongStart = labelFrames[2 * i + 1];
        // Labels 1, 4, 7, 9 with last frame 10 give right 1-3 and wrong 4-6, then right 7-8 and
        // wrong 9-10.
        const int wrongEnd = 2 * i + 2 < labelFrames.size() ? labelFrames[2 * i + 2] - 1 : lastFrame;
        for (int f = labelFrames[2 * i]; f < wrongStart; ++f)
            table[i].right.push_back(f);
        for (int f = wrongStart; f <= wrongEnd; ++f)
            table[i].wrong.push_back(f);
    }
    return table;
}

std::string introVoice(const std::string& classPrefix, int categoryIndex) {
    return classPrefix == INTRO_TWO_PREFIX && categoryIndex == 2 ? "VO1mp3" : "VOmp3";
}

std::string soundName(const std::string& name) {
    return qzGameKit::StringUtils::hasValue(name, "mp3") ? name : "sound" + name + "_mp3";
}

std::string questionVoice(int categoryIndex) {
    return "question" + std::to_string(categoryIndex + 1) + "mp3";
}

std::vector<int> buildPass(const std::vector<int>& rightLeft, const std::vector<int>& wrong, int level,
                           const qzGameKit::UniformSource& random) {
    std::vector<int> pass;
    std::deque<int> r;
    for (int w : shuffled(rightLeft, random))
        r.push_back(w);
    std::deque<int> w;
    auto refill = [&] {
        for (int word : shuffled(wrong, random))
            w.push_back(word);
    };
    refill();
    // The first group may have three wrong places when at most two right words are left; later
    // groups have one or two.
    int k = r.size() <= 2 ? oneTo(3, random) : oneTo(2, random);
    int m = 2 + oneTo(3, random);
    int b = 0;
    int c = 0;
    while (!r.empty()) {
        // Wrong words repeat within a pass once used up. If the category has none, the deque stays
        // empty and the place becomes a bubble below.
        if (w.empty()) refill();
        if (c < k) {
            ++c;
            // The count b runs on across groups: with m = 3, four wrong words pass and the fifth
            // place is a bubble, which also uses up a place of its group.
            if (level == 2 && b > m) {
                pass.push_back(BUBBLE);
                b = 0;
                m = 2 + oneTo(3, random);
                continue;
            }
            if (level == 2) ++b;
            if (w.empty()) {
                pass.push_back(BUBBLE);
            } else {
                pass.push_back(w.front());
                w.pop_front();
            }
        } else {
            // The loop stops as soon as the last right word is placed, so a pass ends on a right
            // word and no right words give an empty pass.
            pass.push_back(r.front());
            r.pop_front();
            k = oneTo(2, random);
            c = 0;
        }
    }
    return pass;
}

int getWord(std::deque<int>& queue, std::optional<int> newestWord,
            const std::function<std::vector<int>()>& buildPass) {
    if (queue.empty())
        for (int entry : buildPass())
            queue.push_back(entry);
    // With 5 newest, a queue of 5, 5, 0 loses both fives and returns the bubble. Running dry here
    // gives a bubble without a second refill.
    for (;;) {
        if (queue.empty()) return BUBBLE;
        const int entry = queue.front();
        queue.pop_front();
        if (!newestWord || entry == BUBBLE || *newestWord != entry) return entry;
    }
}

ItemPlace itemPlace(int entry, int slot, const qzGameKit::UniformSource& random) {
    if (entry == BUBBLE) {
        const double y = 100 + 230 * random();
        return {400.0 + 400.0 * slot, y, oneTo(3, random)};
    }
    return {300.0 + 400.0 * slot, 150 + 180 * random(), entry};
}

double clampTarget(double y) { return std::clamp(y, LOWEST_TARGET, HIGHEST_TARGET); }

std::optional<std::size_t> caughtItem(const std::vector<bool>& touched) {
    const auto at = std::find(touched.begin(), touched.end(), true);
    if (at == touched.end()) return std::nullopt;
    return static_cast<std::size_t>(at - touched.begin());
}

double backgroundStep(int level) { return 3 + 1.5 * (level - 1); }

std::optional<TileJump> leapfrog(double x1, double width1, double x2, double width2, double leadingStageX,
                                 double stageWidth) {
    // Only the thresholds scale, being stage positions: a stage 1600 wide doubles them. The
    // overlaps stay in the background's own coordinates. The caller must pass the stage x of the
    // tile with the smaller x.
    const double s = stageWidth / AUTHORED_WIDTH;
    if (x1 < x2) {
        if (leadingStageX < FIRST_TILE_LEAD * s)
            return TileJump{Tile::First, x2 + width2 - FIRST_TILE_OVERLAP};
    } else if (leadingStageX < SECOND_TILE_LEAD * s) {
        return TileJump{Tile::Second, x1 + width1 - SECOND_TILE_OVERLAP};
    }
    return std::nullopt;
}

ClockTick clockTick(int seconds) {
    // Equality starts the alarm on the single step from 6 to 5, while the round also ends if
    // called with 0 left.
    const int left = seconds - 1;
    return {left, left == 5, left <= 0};
}

} // namespace qzFlying
