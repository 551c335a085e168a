// Helpers for the render tests: drawing into bitmaps, shapes in one call, golden-image comparison.
#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace rt::test {

// A w x h bitmap with the object drawn over the background.
std::shared_ptr<BitmapData> drawn(const DisplayObject& object, int w, int h, uint32_t background = 0xFFFFFFFF,
                                  const Matrix& matrix = {});

// A sprite holding the object, so that the object's own transform and colour apply when drawn
// (draw() leaves out those of the object it is given).
std::shared_ptr<DisplayObject> held(std::shared_ptr<DisplayObject> object);

std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, uint32_t color, double alpha = 1);

// Compares with tests/runtime/render/golden/<name>.png: every channel within tolerance except at
// most maxOutliers pixels. KESTROVA_UPDATE_GOLDEN=1 writes the golden instead.
::testing::AssertionResult matchesGolden(const BitmapData& actual, const std::string& name, int tolerance = 8,
                                         int maxOutliers = 30);

// Writes bytes to a file in the test's scratch folder and returns its path.
std::string scratchFile(const std::string& name, const std::vector<uint8_t>& bytes);
std::string scratchFolder();

} // namespace rt::test
