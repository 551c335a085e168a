/*
 * Runs QR reading as a small state machine on iOS and as one scanner launch per press on Android,
 * handing the text to one handler. An iOS press goes from Idle to Starting, then after a delay to
 * Capturing, where checkResult() re-arms its own timer until text arrives. endqr() can leave
 * either active state. While a capture is active the QR button is not listened to, and each way
 * back to Idle restores it.
 */
#include "shelf/launch/QrScanning.h"

#include "runtime/core/Debug.h"
#include "runtime/core/DesignSize.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/services/BarcodeScanner.h"

namespace shelf {

QrScanning::QrScanning(PlatformClass platform, HostCover& cover, std::optional<qrlib> reader,
                       std::shared_ptr<rt::BarcodeScannerFactory> scanners, std::weak_ptr<rt::Stage> stage,
                       TextHandler handleText)
    : m_platform(platform), m_cover(cover), m_reader(std::move(reader)), m_scanners(std::move(scanners)),
      m_stage(std::move(stage)), m_handleText(std::move(handleText)) {}

void QrScanning::wireButtons() {
    // Must be set before the next call, which returns early while it is false.
    m_wired = true;
    listenToQrButton(true);
    if (auto snap = m_cover.part("btnSnap"))
        snap->addEventListener(rt::MouseEvent::CLICK, this, &QrScanning::onSnapPress);
    wireLook();
}

void QrScanning::wireLook() {
    auto look = std::dynamic_pointer_cast<rt::MovieClip>(m_cover.part("btnqr"));
    if (!look) return;
    std::weak_ptr<rt::MovieClip> weak = look;
    auto frame = [weak](int n) {
        return [weak, n](rt::Event&) {
            // A clip with a single frame stays as it is on a press, since frame 2 does not exist.
            if (auto clip = weak.lock(); clip && clip->totalFrames() >= n) clip->gotoAndStop(n);
        };
    };
    look->addEventListener(rt::MouseEvent::MOUSE_DOWN, *this, frame(2));
    look->addEventListener(rt::MouseEvent::MOUSE_UP, *this, frame(1));
    look->addEventListener(rt::MouseEvent::MOUSE_OUT, *this, frame(1));
}

void QrScanning::listenToQrButton(bool on) {
    auto button = m_cover.part("btnqr");
    // Without the m_wired test, a capture begun by calling startqr() directly would end by adding
    // a press listener that wireButtons() never asked for.
    if (!button || !m_wired) return;
    if (on)
        button->addEventListener(rt::MouseEvent::CLICK, this, &QrScanning::onQrPress);
    else
        button->removeEventListener(rt::MouseEvent::CLICK, this, &QrScanning::onQrPress);
}

void QrScanning::onQrPress(rt::Event&) { startqr(); }
void QrScanning::onSnapPress(rt::Event&) { endqr(); }

void QrScanning::startqr() {
    switch (m_platform) {
    case PlatformClass::iOS:
        if (m_capture != Capture::Idle) return; // presses during a capture do nothing
        if (!m_reader) {
            rt::debug("QR capture: no reader on this device");
            return;
        }
        // The way out is shown before the capture starts, so a snap is possible even during the
        // start delay.
        listenToQrButton(false);
        m_cover.setCoverVisible(true);
        m_cover.setPartVisible("btnSnap", true);
        m_capture = Capture::Starting;
        m_start = rt::Delay(START_DELAY_MS, [this] { startnative(); });
        break;
    case PlatformClass::Android: {
        auto scanner = m_scanners ? m_scanners->createScanner() : nullptr;
        if (!scanner) {
            rt::debug("QR scan: no barcode scanner on this device");
            return;
        }
        // The member keeps the scanner alive after this method returns; the next press replaces
        // it.
        m_scanner = scanner;
        scanner->setTargetArea(100, "0x80FFFFFF", "0xFFFFFFFF");
        scanner->reset();
        scanner->addEventListener(rt::ScanEvent::SCAN, *this, [this](rt::Event& e) {
            if (auto* scan = dynamic_cast<rt::ScanEvent*>(&e)) onScan(scan->data());
        });
        scanner->launch(true, "rear");
        // Falls back to a launch that names no camera when the rear one did not start.
        if (!scanner->isLaunched()) scanner->launch(true);
        break;
    }
    case PlatformClass::Desktop:
        break;
    }
}

// Only startqr() enters Starting, and only after finding a reader, so this test also protects the
// use of m_reader below.
void QrScanning::startnative() {
    if (m_capture != Capture::Starting) return;
    m_capture = Capture::Capturing;
    m_reader->openQR();
    // The first poll comes about 200 ms after the press: 100 ms of start delay, then 100 ms here.
    m_checkResultTimeout = rt::Delay(POLL_MS, [this] { checkResult(); });
}

// Each call cancels the pending poll first, so a direct call cannot leave two polling chains
// running.
void QrScanning::checkResult() {
    m_checkResultTimeout.cancel();
    if (m_capture != Capture::Capturing) return;
    std::string text = m_reader->getQR();
    if (text.empty()) {
        m_checkResultTimeout = rt::Delay(POLL_MS, [this] { checkResult(); });
        return;
    }
    // State, button and cover are all restored before the handler runs, so whatever the handler
    // starts finds the capture Idle.
    m_capture = Capture::Idle;
    listenToQrButton(true);
    m_cover.setPartVisible("btnSnap", false);
    m_cover.setCoverVisible(false);
    m_cover.setblackmap(false);
    m_handleText(text);
}

void QrScanning::endqr() {
    if (m_capture == Capture::Idle) return;
    // A snap before the capture has started cancels the start, so no capture runs without its button.
    bool started = m_capture == Capture::Capturing;
    m_capture = Capture::Idle;
    listenToQrButton(true);
    m_start.cancel();
    m_checkResultTimeout.cancel();
    // The reader is closed only if startnative() opened it; a snap during Starting has nothing to
    // close.
    if (started) m_reader->closeQR();
    m_cover.setPartVisible("btnSnap", false);
    m_cover.setCoverVisible(false);
}

void QrScanning::onScan(const std::string& text) {
    m_cover.setCoverVisible(false);
    m_cover.setblackmap(false);
    // The stage is held weakly; if it is gone, the text is still delivered.
    if (auto stage = m_stage.lock()) stage->setSize(rt::kDesignWidth, rt::kDesignHeight);
    m_handleText(text);
}

} // namespace shelf
