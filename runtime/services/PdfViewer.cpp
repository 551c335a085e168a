// The desktop's answer to the PDF viewer: not supported; see PdfViewer.h.
#include "runtime/services/PdfViewer.h"

#include "runtime/core/Debug.h"

namespace rt {

bool UnsupportedPdfViewer::open(const std::string& fileUrl) {
    debug("PDF viewer is not supported on this platform: " + fileUrl.substr(0, 200));
    return false;
}

} // namespace rt
