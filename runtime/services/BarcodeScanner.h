// The Android barcode-scanner extension: a target area, a reset, single scans with a named or the
// default camera, a launch status, and one "scan" event (ScanEvent) per completed scan. The host
// makes a new scanner for every press of its QR button, hence the factory.
#pragma once

#include "runtime/core/Event.h"
#include "runtime/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace rt {

class ScanEvent : public Event {
public:
    explicit ScanEvent(std::string data) : Event(SCAN), m_data(std::move(data)) {}
    const std::string& data() const { return m_data; }
    static constexpr const char* SCAN = "scan";

private:
    std::string m_data;
};

class BarcodeScanner : public EventDispatcher {
public:
    // Colours as the extension takes them: "0xAARRGGBB" texts.
    virtual void setTargetArea(int size, const std::string& color, const std::string& successColor) = 0;
    virtual void reset() = 0;
    // A single scan with the named camera, or the scanner's default camera when none is named.
    virtual void launch(bool singleScan, std::optional<std::string> camera = std::nullopt) = 0;
    // Whether a scan is running.
    virtual bool isLaunched() const = 0;
};

class BarcodeScannerFactory {
public:
    virtual ~BarcodeScannerFactory() = default;
    // A new scanner, or null where there is none (desktops).
    virtual std::shared_ptr<BarcodeScanner> createScanner() = 0;
};

class UnsupportedBarcodeScannerFactory : public BarcodeScannerFactory {
public:
    std::shared_ptr<BarcodeScanner> createScanner() override { return nullptr; }
};

} // namespace rt
