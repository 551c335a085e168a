// What part of a stage's frame a set of changes touches. Every object on the stage carries the
// area it was last drawn in (drawnArea, target pixels, filters included, a container's covering its
// children's); a changed object damages its old area and the new one it is measured at.
#pragma once

#include "runtime/core/Matrix.h"
#include "runtime/core/Rectangle.h"

#include <cstddef>
#include <vector>

namespace rt {

class DisplayObject;
class Stage;
struct StageDamage;

// Measures object and everything below it under parentToTarget (the root: its own transform left
// out, as the renderer does), records each one's drawnArea and returns the object's.
Rectangle measureDrawnAreas(const DisplayObject& object, const Matrix& parentToTarget, double filterScale,
                            bool isRoot);

// The areas that the queued changes damage, measuring each changed object again (and widening its
// ancestors' areas to cover it).
std::vector<Rectangle> damagedAreas(const Stage& stage, const StageDamage& damage,
                                    const Matrix& stageToTarget, double filterScale);

// The areas on whole pixels, cut to frame, overlapping ones joined and the rest merged into at
// most maxCount rectangles at the least added area.
std::vector<Rectangle> mergeAreas(const std::vector<Rectangle>& areas, const Rectangle& frame,
                                  size_t maxCount);

} // namespace rt
