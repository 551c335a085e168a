// The test-driven barcode scanner; see FakeBarcodeScanner.h.
#include "runtime/services/FakeBarcodeScanner.h"

#include "runtime/core/Clock.h"

namespace rt {

void FakeBarcodeScanner::setTargetArea(int size, const std::string& color, const std::string& successColor) {
    m_target = TargetArea{size, color, successColor};
}

void FakeBarcodeScanner::reset() {
    ++m_resets;
    m_launched = false;
}

void FakeBarcodeScanner::launch(bool singleScan, std::optional<std::string> camera) {
    bool starts = !camera || m_cameras.count(*camera) > 0;
    // Refused launches are recorded too, with false; they leave a scan that is already running
    // untouched.
    m_launches.emplace_back(camera.value_or(""), starts);
    if (starts) m_launched = true;
}

bool FakeBarcodeScanner::deliver(const std::string& text) {
    if (!m_launched) return false;
    // The scan ends now, before its event, so a listener can launch the next one and a second
    // deliver() returns false.
    m_launched = false;
    // The posted turn holds no ownership: if the scanner is dropped before then, the event is
    // dropped with it.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    Clock::current().post([weak, text] {
        if (auto self = weak.lock()) self->dispatchEvent(ScanEvent(text));
    });
    return true;
}

} // namespace rt
