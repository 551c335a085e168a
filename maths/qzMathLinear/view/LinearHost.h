// What the side menu asks of the scene that holds it (G's current scene): draw lines, redraw the
// objective, show and close tips. Dialogs go to the scene's addWin. The tool's scene implements it;
// tests give a fake scene.
#pragma once

#include "maths/qzMathLinear/model/Lines.h"

#include <memory>
#include <vector>

namespace rt {
class MovieClip;
}

namespace qzMathLinear {

class LinearHost {
public:
    virtual ~LinearHost() = default;
    // Draws these lines; the scene then hands the menu the region's vertices (setVertexes).
    virtual void setFuncArr(const std::vector<LineRecord>& lines) = 0;
    // Redraws the objective's level line and P.
    virtual void drawTarget() = 0;
    virtual void showTip(const std::shared_ptr<rt::MovieClip>& tip, double x, double y) = 0;
    // Nothing when the tip is not shown.
    virtual void closeTip(const std::shared_ptr<rt::MovieClip>& tip) = 0;
};

// G's current scene as a host, or none (a debug line) when there is no scene or it is not one.
LinearHost* currentHost();

} // namespace qzMathLinear
