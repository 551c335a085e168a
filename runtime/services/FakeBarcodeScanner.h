// A barcode scanner that a test drives: it records the host's calls, knows a set of cameras, and
// deliver() plays a completed scan (the "scan" event follows on a later turn).
#pragma once

#include "runtime/services/BarcodeScanner.h"

#include <set>
#include <vector>

namespace rt {

class FakeBarcodeScanner : public BarcodeScanner {
public:
    explicit FakeBarcodeScanner(std::set<std::string> cameras = {"rear", "front"})
        : m_cameras(std::move(cameras)) {}

    void setTargetArea(int size, const std::string& color, const std::string& successColor) override;
    void reset() override;
    // A named camera that the device lacks starts nothing; the default camera always works.
    void launch(bool singleScan, std::optional<std::string> camera = std::nullopt) override;
    bool isLaunched() const override { return m_launched; }

    // The running scan reads a text; false when no scan runs.
    bool deliver(const std::string& text);
    // The running scan ends without a result.
    void abandon() { m_launched = false; }

    struct TargetArea {
        int size{0};
        std::string color;
        std::string successColor;
    };
    const std::optional<TargetArea>& targetArea() const { return m_target; }
    int resets() const { return m_resets; }
    // Every launch call: the camera asked for ("" for the default) and whether it started.
    const std::vector<std::pair<std::string, bool>>& launches() const { return m_launches; }

private:
    std::set<std::string> m_cameras;
    std::optional<TargetArea> m_target;
    std::vector<std::pair<std::string, bool>> m_launches;
    int m_resets{0};
    bool m_launched{false};
};

class FakeBarcodeScannerFactory : public BarcodeScannerFactory {
public:
    std::shared_ptr<BarcodeScanner> createScanner() override {
        auto scanner = std::make_shared<FakeBarcodeScanner>(m_cameras);
        m_created.push_back(scanner);
        return scanner;
    }
    void setCameras(std::set<std::string> cameras) { m_cameras = std::move(cameras); }
    const std::vector<std::shared_ptr<FakeBarcodeScanner>>& created() const { return m_created; }
    std::shared_ptr<FakeBarcodeScanner> last() const {
        return m_created.empty() ? nullptr : m_created.back();
    }

private:
    std::set<std::string> m_cameras{"rear", "front"};
    std::vector<std::shared_ptr<FakeBarcodeScanner>> m_created;
};

} // namespace rt
