// The five marks "rMc1" to "rMc5" of the score panel and of the nice-try panel: frame 1 a mark not
// yet earned, the game's earned frame otherwise.
#pragma once

#include <memory>

namespace rt {
class DisplayObjectContainer;
}

namespace qzGameKit {

constexpr int MARK_COUNT = 5;

// The frame of the nice-try panel's boundMc for n right answers: 1 for 0 and 1, n for 2 to 5 (and 5
// above).
int boundFrame(int rightCount);

// All five marks to frame 1.
void resetMarks(rt::DisplayObjectContainer* panel);
// Mark k (1 to 5) to the frame; another k, or a panel without that mark, changes nothing but a debug
// line.
void showMark(rt::DisplayObjectContainer* panel, int k, int frame);

} // namespace qzGameKit
