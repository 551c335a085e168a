// Every machine service the host needs, in one object. A backend fills it (platform/gtk for the
// desktop, makeFakeServices() for tests); the host never learns which implementations it got.
#pragma once

#include "runtime/services/BarcodeScanner.h"
#include "runtime/services/Clipboard.h"
#include "runtime/services/ExpansionDelivery.h"
#include "runtime/services/FileSaveDialog.h"
#include "runtime/services/Folders.h"
#include "runtime/services/InvocationSource.h"
#include "runtime/services/KeyValueStore.h"
#include "runtime/services/PdfViewer.h"
#include "runtime/services/ProcessMemory.h"
#include "runtime/services/QrCapture.h"
#include "runtime/services/Settings.h"
#include "runtime/services/SystemInfo.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/services/WebViewFactory.h"

#include <filesystem>
#include <memory>

namespace rt {

class FakeWebViewFactory;
class MemoryKeyValueStoreProvider;
class LocalFolders;
class FakeFileSaveDialog;
class FakeBarcodeScannerFactory;
class FakeExpansionDelivery;

struct Services {
    std::shared_ptr<WebViewFactory> webViews;
    std::shared_ptr<KeyValueStoreProvider> stores;
    std::shared_ptr<Folders> folders;
    std::shared_ptr<SystemInfoProvider> systemInfo;
    std::shared_ptr<UrlOpener> urlOpener;
    std::shared_ptr<InvocationSource> invocations;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<FileSaveDialog> saveDialog;
    std::shared_ptr<ProcessMemory> memory;
    std::shared_ptr<QrCapture> qrCapture;
    std::shared_ptr<BarcodeScannerFactory> barcodeScanners;
    std::shared_ptr<PdfViewer> pdfViewer;
    std::shared_ptr<ExpansionDelivery> expansion;
    Settings settings;

    // True when every service is present (a backend that forgot one fails early, not mid-run).
    bool complete() const {
        return webViews && stores && folders && systemInfo && urlOpener && invocations && clipboard &&
               saveDialog && memory && qrCapture && barcodeScanners && pdfViewer && expansion;
    }
};

// The services every desktop shares: settings.ini of the application folder, XDG folders, file
// stores in the storage folder, uname, xdg-open, /proc memory, the zip expansion delivery, and "not
// supported" for the tablet extensions. webViews, clipboard and saveDialog stay empty: the window
// backend (platform/gtk) fills them.
Services makeDesktopServices(const std::filesystem::path& applicationFolder);

// Services for tests, all in memory or under `root` (folders by LocalFolders::underRoot, stores in
// memory), with typed handles on the fakes so a test can drive them. The system is a desktop
// (x64, Linux, 1920 x 1080) unless the test changes `systemInfo`.
struct FakeServices {
    Services services;
    std::shared_ptr<FakeWebViewFactory> webViews;
    std::shared_ptr<MemoryKeyValueStoreProvider> stores;
    std::shared_ptr<LocalFolders> folders;
    std::shared_ptr<FixedSystemInfo> systemInfo;
    std::shared_ptr<RecordingUrlOpener> urlOpener;
    std::shared_ptr<InvocationSource> invocations;
    std::shared_ptr<MemoryClipboard> clipboard;
    std::shared_ptr<FakeFileSaveDialog> saveDialog;
    std::shared_ptr<FixedProcessMemory> memory;
    std::shared_ptr<FakeQrCapture> qrCapture;
    std::shared_ptr<FakeBarcodeScannerFactory> barcodeScanners;
    std::shared_ptr<RecordingPdfViewer> pdfViewer;
    std::shared_ptr<FakeExpansionDelivery> expansion;
};
FakeServices makeFakeServices(const std::filesystem::path& root);

} // namespace rt
