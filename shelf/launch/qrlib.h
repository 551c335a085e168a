// The QR wrapper of iOS: the extension context "com.velisk.hk.qrcode" and its three calls.
#pragma once

#include "runtime/services/QrCapture.h"

#include <memory>
#include <string>

namespace shelf {

class qrlib {
public:
    // Fails with std::runtime_error(rt::QrCapture::NOT_SUPPORTED) when no context can be created.
    explicit qrlib(std::shared_ptr<rt::QrCapture> extension);

    bool openQR() { return m_context && m_context->startQR(); }
    std::string getQR() { return m_context ? m_context->getResult() : std::string(); }
    bool closeQR() { return m_context && m_context->stopQR(); }
    void dispose() { m_context.reset(); }

private:
    std::shared_ptr<rt::QrCapture> m_context;
};

} // namespace shelf
