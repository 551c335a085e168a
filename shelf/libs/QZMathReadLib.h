// The library linker: the main document constructs it once, before the host, so that each of the
// four libraries it carries is constructed once.
#pragma once

#include "shelf/libs/Read36Libs.h"
#include "shelf/libs/ReadCoor.h"
#include "shelf/libs/ReadFlLib.h"
#include "shelf/libs/ReadPhyLib.h"

namespace qzMathExtra {

class QZMathReadLib {
public:
    QZMathReadLib() {
        // Each object is dropped at once; the order is the linker's.
        readCoor::ReadCoor();
        QZRead36Libs::Read36Libs();
        qzPhyLib::ReadPhyLib();
        fllib::ReadFlLib();
    }
};

} // namespace qzMathExtra
