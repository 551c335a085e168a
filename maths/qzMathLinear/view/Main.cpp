/*
 * Builds the tool's root object for one edition and registers a factory for it. The scene's class
 * name and the registered document name both take their prefix from packageOf, so the two stay in
 * one package.
 */
#include "maths/qzMathLinear/view/Main.h"

#include "maths/qzMathLinear/view/LinearScene.h"
#include "runtime/assets/NameSpace.h"

namespace qzMathLinear {

namespace {
constexpr int kType = 1;
}

Main::Main(bool chinese)
    : BaseSprite(AppLib::sceneClass<LinearScene>(packageOf(chinese) + ".LinearScene"),
                 qzMath::ToolSettings{kType, chinese, {}, {}}) {}

std::string packageOf(bool chinese) { return chinese ? "qzMathLinear_ce" : "qzMathLinear"; }

void registerClasses(rt::NameSpace& names, bool chinese) {
    names.registerClass(packageOf(chinese) + ".Main", [chinese] { return std::make_shared<Main>(chinese); });
}

} // namespace qzMathLinear
