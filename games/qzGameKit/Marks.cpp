// The five marks; see Marks.h.
#include "games/qzGameKit/Marks.h"

#include "runtime/core/Debug.h"
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <string>

namespace qzGameKit {

// Marks are found by instance name and stopped on a frame, and boundFrame turns a count into a
// frame: 0 gives 1, 3 gives 3 and 7 gives 5.
int boundFrame(int rightCount) { return std::clamp(rightCount, 1, MARK_COUNT); }

void resetMarks(rt::DisplayObjectContainer* panel) {
    for (int k = 1; k <= MARK_COUNT; ++k)
        showMark(panel, k, 1);
}

void showMark(rt::DisplayObjectContainer* panel, int k, int frame) {
    // The range is tested before the lookup, so k = 6 changes nothing even on a panel with an
    // "rMc6".
    auto mark = panel && k >= 1 && k <= MARK_COUNT ? panel->getChild<rt::MovieClip>("rMc" + std::to_string(k))
                                                   : nullptr;
    if (!mark) {
        rt::debug("game: no mark rMc" + std::to_string(k));
        return;
    }
    mark->gotoAndStop(frame);
}

} // namespace qzGameKit
