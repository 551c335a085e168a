// The test module's entry point: registers the document class under the edition's package.
#include "Edition.h"
#include "TestDocument.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

#include <string>

namespace {

void registerModule(rt::ModuleContext& context) {
    context.nameSpace.registerClass<kestrovaTest::TestDocument>(std::string(kestrovaTest::PACKAGE) + ".Main");
}

} // namespace

KESTROVA_MODULE(registerModule)
