// The test module's entry point: registers the document class under the edition's package and, to
// show what it was given, writes its package on the clipboard of its services when it has one.
#include "Edition.h"
#include "TestDocument.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/modules/ModuleEntry.h"

#include <string>

namespace {

void registerModule(rt::ModuleContext& context) {
    context.nameSpace.registerClass<kestrovaTest::TestDocument>(std::string(kestrovaTest::PACKAGE) + ".Main");
    if (context.services.clipboard) context.services.clipboard->setText(kestrovaTest::PACKAGE);
}

} // namespace

KESTROVA_MODULE(registerModule)
