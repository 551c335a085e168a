// The bundle's entry point: the document class Main of this edition, a tool document of type 2
// whose scene is ExpLogScene.
#include "maths/AppLib/ModuleLink.h"
#include "maths/qzMath/BaseSprite.h"
#include "maths/qzMathExpLog/view/ExpLogScene.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

#ifdef QZ_EXPLOG_EDITION_ZH
constexpr bool CHINESE = true;
constexpr const char* PACKAGE = "qzMathExpLog_ce";
#else
constexpr bool CHINESE = false;
constexpr const char* PACKAGE = "qzMathExpLog";
#endif
constexpr int TYPE = 2;

class Main : public qzMath::BaseSprite {
public:
    explicit Main(bool chinese)
        : BaseSprite(AppLib::sceneClass<qzMathExpLog::ExpLogScene>("qzMathExpLog.ExpLogScene"),
                     qzMath::ToolSettings{TYPE, chinese, {}, {}}) {}
    std::string className() const override { return "Main"; }
};

void registerModule(rt::ModuleContext& context) {
    AppLib::ModuleLink::attach(context); // the name space and the services, for this bundle
    context.nameSpace.registerClass(std::string(PACKAGE) + ".Main",
                                    [] { return std::make_shared<Main>(CHINESE); });
}

} // namespace

KESTROVA_MODULE(registerModule)
