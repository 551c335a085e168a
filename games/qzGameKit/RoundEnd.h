// The round end: the nice-try panel with the round's marks and boundMc, and the sound that follows
// it (the reward for two or more right, else the keep-trying sound).
#pragma once

#include "games/qzGameKit/GameAssets.h"

#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
class MovieClip;
} // namespace rt

namespace qzGameKit {

struct RoundEndSound {
    std::string name; // after the class prefix
    std::string step; // the currentSoundId it plays under
    bool operator==(const RoundEndSound&) const = default;
};

// rewardWord + n + "mp3" under rewardId for n >= 2, else "keep_tryingmp3" under "keeptry".
RoundEndSound roundEndSound(const std::string& rewardWord, const std::string& rewardId, int rightCount);

// What follows the end of the round-end sound: level 2 (a new round LEVEL_TWO_DELAY_MS later, with
// the level-up voice) after five right at level 1; else the play-again panel. There is no level 3.
enum class AfterRoundEnd { LevelTwo, PlayAgain };
constexpr double LEVEL_TWO_DELAY_MS = 3000;
AfterRoundEnd afterRoundEnd(int level, int rightCount);

// Adds classPrefix + "NiceTryMc" on top of the game panel with marks 1 to n at earnedFrame, the
// others at frame 1, and boundMc at boundFrame(n). Null (and a debug line) when the library has no such
// panel.
std::shared_ptr<rt::MovieClip> showNiceTry(const GameAssets& assets, rt::DisplayObjectContainer& gamePanel,
                                           int rightCount, int earnedFrame);

} // namespace qzGameKit
