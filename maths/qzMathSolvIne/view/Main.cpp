/*
 * Hands the base sprite the solver's scene class and a settings record with the edition's language
 * flag.
 */
#include "maths/qzMathSolvIne/view/Main.h"

#include "maths/qzMathSolvIne/view/SolvIneScene.h"

namespace qzMathSolvIne {

namespace {
constexpr int TYPE = 3;
}

Main::Main(bool chinese)
    : BaseSprite(AppLib::sceneClass<SolvIneScene>("qzMathSolvIne.SolvIneScene"),
                 qzMath::ToolSettings{TYPE, chinese, {}, {}}) {}

} // namespace qzMathSolvIne
