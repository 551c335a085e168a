/*
 * Hands the base document the scene class to build, the tool's type number and the edition, with
 * the remaining two settings left empty.
 */
#include "maths/qzMathTrigonometric/view/Main.h"

#include "maths/qzMathTrigonometric/view/TrigonometricScene.h"

namespace qzMathTrigonometric {

Main::Main(bool chinese)
    : BaseSprite(AppLib::sceneClass<TrigonometricScene>("qzMathTrigonometric.TrigonometricScene"),
                 qzMath::ToolSettings{TOOL_TYPE, chinese, {}, {}}) {}

} // namespace qzMathTrigonometric
