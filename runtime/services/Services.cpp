// The desktop and fake service sets; see Services.h.
#include "runtime/services/Services.h"

#include "runtime/services/DesktopSystemInfo.h"
#include "runtime/services/FakeBarcodeScanner.h"
#include "runtime/services/FakeExpansionDelivery.h"
#include "runtime/services/FakeFileSaveDialog.h"
#include "runtime/services/FakeWebViewFactory.h"
#include "runtime/services/FileKeyValueStore.h"
#include "runtime/services/LocalFolders.h"
#include "runtime/services/MemoryKeyValueStore.h"
#include "runtime/services/XdgUrlOpener.h"
#include "runtime/services/ZipExpansionDelivery.h"

namespace rt {

// Assembles the set of services the host runs on, either real desktop ones or fakes for tests.
// Both builders fill the same structure of shared pointers, so the host sees only interfaces. The
// desktop set leaves some members for the window backend and is not complete until they are
// filled. The fake set keeps a second, typed pointer to each object.
Services makeDesktopServices(const std::filesystem::path& applicationFolder) {
    Services s;
    // Settings come first because the expansion delivery below takes its archive from them.
    s.settings = Settings::load(applicationFolder);
    auto folders = std::make_shared<LocalFolders>(LocalFolders::fromEnvironment(applicationFolder));
    s.folders = folders;
    // Stores and the expansion delivery are given the same storage folder.
    s.stores = std::make_shared<FileKeyValueStoreProvider>(folders->storageFolder());
    s.systemInfo = std::make_shared<DesktopSystemInfo>();
    s.urlOpener = std::make_shared<XdgUrlOpener>();
    s.invocations = std::make_shared<InvocationSource>();
    s.memory = std::make_shared<ProcStatmMemory>();
    s.qrCapture = std::make_shared<UnsupportedQrCapture>();
    s.barcodeScanners = std::make_shared<UnsupportedBarcodeScannerFactory>();
    s.pdfViewer = std::make_shared<UnsupportedPdfViewer>();
    s.expansion =
        std::make_shared<ZipExpansionDelivery>(s.settings.expansionArchive, folders->storageFolder());
    return s;
}

// Objects are created through their concrete types first, since the interface pointers alone would
// hide the controls a test needs.
FakeServices makeFakeServices(const std::filesystem::path& root) {
    FakeServices f;
    f.webViews = std::make_shared<FakeWebViewFactory>();
    f.stores = std::make_shared<MemoryKeyValueStoreProvider>();
    f.folders = std::make_shared<LocalFolders>(LocalFolders::underRoot(root));
    f.systemInfo = std::make_shared<FixedSystemInfo>();
    f.urlOpener = std::make_shared<RecordingUrlOpener>();
    f.invocations = std::make_shared<InvocationSource>();
    f.clipboard = std::make_shared<MemoryClipboard>();
    f.saveDialog = std::make_shared<FakeFileSaveDialog>();
    f.memory = std::make_shared<FixedProcessMemory>();
    f.qrCapture = std::make_shared<FakeQrCapture>();
    f.barcodeScanners = std::make_shared<FakeBarcodeScannerFactory>();
    f.pdfViewer = std::make_shared<RecordingPdfViewer>();
    f.expansion = std::make_shared<FakeExpansionDelivery>();

    // Each assignment shares the object rather than copying it, so what a test does through a
    // typed handle is what the host sees. A new service needs a line in both blocks and a check in
    // complete().
    Services& s = f.services;
    s.webViews = f.webViews;
    s.stores = f.stores;
    s.folders = f.folders;
    s.systemInfo = f.systemInfo;
    s.urlOpener = f.urlOpener;
    s.invocations = f.invocations;
    s.clipboard = f.clipboard;
    s.saveDialog = f.saveDialog;
    s.memory = f.memory;
    s.qrCapture = f.qrCapture;
    s.barcodeScanners = f.barcodeScanners;
    s.pdfViewer = f.pdfViewer;
    s.expansion = f.expansion;
    // Uses default settings for root/application instead of loading them as the desktop set does.
    s.settings = Settings::defaults(f.folders->applicationFolder());
    return f;
}

} // namespace rt
