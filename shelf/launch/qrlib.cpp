/*
 * Refuses construction without a supported capture context, so a new wrapper starts with one.
 */
#include "shelf/launch/qrlib.h"

#include <stdexcept>

namespace shelf {

qrlib::qrlib(std::shared_ptr<rt::QrCapture> extension) : m_context(std::move(extension)) {
    if (!m_context || !m_context->supported()) throw std::runtime_error(rt::QrCapture::NOT_SUPPORTED);
}

} // namespace shelf
