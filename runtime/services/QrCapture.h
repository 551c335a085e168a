// The makers' QR-capture extension "com.velisk.hk.qrcode" (iOS) with its three calls. The host's
// wrapper `qrlib` fails with NOT_SUPPORTED when supported() is false; desktops have no capture.
#pragma once

#include <string>

namespace rt {

class QrCapture {
public:
    virtual ~QrCapture() = default;

    static constexpr const char* EXTENSION_ID = "com.velisk.hk.qrcode";
    static constexpr const char* NOT_SUPPORTED = "native extension is not supported on this platform.";

    // Whether an extension context can be created at all.
    virtual bool supported() const = 0;
    // "startQR": opens a camera capture. A new capture forgets the code of the previous one.
    virtual bool startQR() = 0;
    // "getResult": an empty text until the current capture has read a code, then the code's text.
    virtual std::string getResult() = 0;
    // "stopQR": ends the capture.
    virtual bool stopQR() = 0;
};

class UnsupportedQrCapture : public QrCapture {
public:
    bool supported() const override { return false; }
    bool startQR() override { return false; }
    std::string getResult() override { return {}; }
    bool stopQR() override { return false; }
};

// The extension as a test drives it: readCode() is the camera reading a code during a capture.
class FakeQrCapture : public QrCapture {
public:
    bool supported() const override { return true; }
    bool startQR() override {
        ++m_starts;
        m_capturing = true;
        m_result.clear();
        return true;
    }
    std::string getResult() override {
        ++m_polls;
        return m_result;
    }
    bool stopQR() override {
        ++m_stops;
        m_capturing = false;
        return true;
    }

    // Only a running capture reads codes; reading one ends it, as the host assumes.
    bool readCode(const std::string& text) {
        if (!m_capturing) return false;
        m_result = text;
        m_capturing = false;
        return true;
    }
    bool capturing() const { return m_capturing; }
    int starts() const { return m_starts; }
    int polls() const { return m_polls; }
    int stops() const { return m_stops; }

private:
    std::string m_result;
    bool m_capturing{false};
    int m_starts{0};
    int m_polls{0};
    int m_stops{0};
};

} // namespace rt
