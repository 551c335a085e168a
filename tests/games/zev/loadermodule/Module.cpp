// The loader tests' module: a document class whose art places a part of its own and a badge that
// only the shared name space defines.
#include "runtime/assets/NameSpace.h"
#include "runtime/display/MovieClip.h"
#include "runtime/modules/ModuleEntry.h"

namespace {

class Board : public rt::MovieClip {};

void registerModule(rt::ModuleContext& context) {
    context.nameSpace.registerClass<Board>("zevLoaderTest.Main");
}

} // namespace

KESTROVA_MODULE(registerModule)
