// The QR button: the iOS capture through `qrlib`, polled every 100 ms until it reads a code or the
// snap button ends it, and the Android barcode scanner, a new one for every press. Desktops have none.
#pragma once

#include "runtime/core/ListenerOwner.h"
#include "runtime/core/Timer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/services/BarcodeScanner.h"
#include "shelf/launch/HostCover.h"
#include "shelf/launch/qrlib.h"
#include "shelf/model/PlatformClass.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace shelf {

class QrScanning : public rt::ListenerOwner {
public:
    using TextHandler = std::function<void(const std::string&)>;

    QrScanning(PlatformClass platform, HostCover& cover, std::optional<qrlib> reader,
               std::shared_ptr<rt::BarcodeScannerFactory> scanners, std::weak_ptr<rt::Stage> stage,
               TextHandler handleText);

    // Wires the presses of `btnqr` and `btnSnap`, and the look.
    void wireButtons();
    // `btnqr` shows frame 2 while pressed, frame 1 once released or left.
    void wireLook();

    void startqr();
    void startnative();
    void checkResult();
    void endqr();
    void onScan(const std::string& text);

    enum class Capture { Idle, Starting, Capturing };
    Capture capture() const { return m_capture; }

    static constexpr double START_DELAY_MS = 100;
    static constexpr double POLL_MS = 100;

private:
    void listenToQrButton(bool on);
    void onQrPress(rt::Event&);
    void onSnapPress(rt::Event&);

    PlatformClass m_platform;
    HostCover& m_cover;
    std::optional<qrlib> m_reader;
    std::shared_ptr<rt::BarcodeScannerFactory> m_scanners;
    std::weak_ptr<rt::Stage> m_stage;
    TextHandler m_handleText;
    std::shared_ptr<rt::BarcodeScanner> m_scanner; // `q` on Android: the scanner of the last press
    rt::Delay m_start;
    rt::Delay m_checkResultTimeout;
    Capture m_capture{Capture::Idle};
    bool m_wired{false}; // the presses are ours to take away during an iOS capture
};

} // namespace shelf
