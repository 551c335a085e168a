// The round end; see RoundEnd.h.
#include "games/qzGameKit/RoundEnd.h"

#include "games/qzGameKit/Marks.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MovieClip.h"

namespace qzGameKit {

// The count of right answers decides the sound, the marks and what comes next. With rewardWord
// "good", 3 right names "good3mp3", while 0 or 1 names the keep-trying sound.
RoundEndSound roundEndSound(const std::string& rewardWord, const std::string& rewardId, int rightCount) {
    if (rightCount >= 2) return {rewardWord + std::to_string(rightCount) + "mp3", rewardId};
    return {"keep_tryingmp3", "keeptry"};
}

// Level 1 with 5 right gives LevelTwo; level 1 with 4, or level 2 with 5, gives PlayAgain.
AfterRoundEnd afterRoundEnd(int level, int rightCount) {
    return level == 1 && rightCount >= MARK_COUNT ? AfterRoundEnd::LevelTwo : AfterRoundEnd::PlayAgain;
}

std::shared_ptr<rt::MovieClip> showNiceTry(const GameAssets& assets, rt::DisplayObjectContainer& gamePanel,
                                           int rightCount, int earnedFrame) {
    auto panel = assets.clip("NiceTryMc");
    if (!panel) return nullptr;
    gamePanel.addChild(panel);
    // Every mark is set: a clip of the library plays until it is told to stand.
    for (int k = 1; k <= MARK_COUNT; ++k)
        showMark(panel.get(), k, k <= rightCount ? earnedFrame : 1);
    // With 3 right boundMc stands at frame 3; without a boundMc the panel is still shown and
    // returned.
    if (auto bound = panel->getChild<rt::MovieClip>("boundMc"))
        bound->gotoAndStop(boundFrame(rightCount));
    else
        rt::debug("game: the nice-try panel has no boundMc");
    return panel;
}

} // namespace qzGameKit
