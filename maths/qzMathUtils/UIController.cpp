/*
 * Obtains the display container that a screen works on, and offers two static helpers that need no
 * instance. The constructor picks a branch by the kind text and then asks the variant for the
 * matching alternative. A kind paired with the other alternative leaves the container null without
 * a debug line; only a class name that yields no container is reported.
 */
#include "maths/qzMathUtils/UIController.h"

#include "maths/qzMathUtils/ClassManager.h"
#include "runtime/core/Debug.h"
#include "runtime/core/DecimalText.h"
#include "runtime/display/Filter.h"

#include <array>
#include <cmath>

namespace qzMathUtils {

namespace {
// Red, green and blue each become the same weighted sum of the three; alpha stays.
constexpr std::array<double, 20> kGreyMatrix{0.3086, 0.6094, 0.082, 0, 0, //
                                             0.3086, 0.6094, 0.082, 0, 0, //
                                             0.3086, 0.6094, 0.082, 0, 0, //
                                             0,      0,      0,     1, 0};
} // namespace

UIController::UIController(const std::string& kind, const Source& source, rt::NameSpace* names) {
    if (kind == UI_CLASS_NAME_TYPE) {
        if (const auto* className = std::get_if<std::string>(&source)) {
            ui = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                ClassManager::createClsObject(*className, names));
            if (!ui) rt::debug("UIController: no container class " + rt::quoted(*className));
        }
    } else if (kind == UI_OBJECT_TYPE) {
        if (const auto* container = std::get_if<std::shared_ptr<rt::DisplayObjectContainer>>(&source))
            ui = *container;
    }
}

void UIController::enableDisplayObject(rt::InteractiveObject& object, bool able) {
    object.setMouseEnabled(able);
    if (able)
        object.setFilters({});
    else
        object.setFilters({rt::ColorMatrixFilter{kGreyMatrix}});
}

double UIController::getSuitScale(double width, double height, double boxWidth, double boxHeight) {
    // The side that overshoots its box more decides: 200 x 100 into 100 x 100 compares 2 with 1
    // and gives 100 / 200 = 0.5. A 0 x 0 object compares 0 with 0, divides by zero and so falls
    // through to 1.
    const double scale = width / boxWidth >= height / boxHeight ? boxWidth / width : boxHeight / height;
    if (std::isfinite(scale)) return scale;
    rt::debug("UIController: no scale fits " + rt::shortestDecimal(width) + " x " +
              rt::shortestDecimal(height) + " into " + rt::shortestDecimal(boxWidth) + " x " +
              rt::shortestDecimal(boxHeight) + "; 1 instead");
    return 1;
}

} // namespace qzMathUtils
