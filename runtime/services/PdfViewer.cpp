// The desktop's answer to the PDF viewer: not supported; see PdfViewer.h.
#include "runtime/services/PdfViewer.h"

#include "runtime/core/Debug.h"

namespace rt {

bool UnsupportedPdfViewer::open(const std::string& fileUrl) {
    debug("PDF viewer is not supported on this platform: " + rt::quoted(fileUrl));
    return false;
}

} // namespace rt
