// The module's classes by name; see Classes.h.
#include "Classes.h"

#include "ContentRander.h"
#include "Main.h"
#include "myAS/SmartLine.h"
#include "myAS/ui/MediumColorShowBlock.h"
#include "runtime/assets/NameSpace.h"

namespace qzPhysicsSimE40203 {

// Binds four class names, spelled for one edition, to what builds their objects. The three lambdas
// hold the edition by value, because they can run after this call has returned and must still
// build for the edition they are registered under.
void registerClasses(rt::NameSpace& names, Edition edition) {
    names.registerClass(className(edition, "Main"), [edition] { return std::make_shared<Main>(edition); });
    names.registerClass(className(edition, "ContentRander"),
                        [edition] { return std::make_shared<ContentRander>(edition); });
    names.registerClass(className(edition, "myAS.SmartLine"),
                        [edition] { return std::make_shared<SmartLine>(sideLabelGap(edition)); });
    names.registerClass<MediumColorShowBlock>(className(edition, "myAS.ui.MediumColorShowBlock"));
}

} // namespace qzPhysicsSimE40203
