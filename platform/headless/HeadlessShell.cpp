/*
 * Builds a ShellCore on fake services and a virtual clock and plays a parsed script into it. run
 * starts the program, then hands the commands one by one to execute, which drives the core's input
 * or the fakes and finishes with settle. A command that fails stops the run with exit code 1.
 * Traces, opened URLs, tree dumps and errors share one output stream, so their order there is the
 * order in which they happened.
 */
#include "platform/headless/HeadlessShell.h"

#include "platform/headless/KeyNames.h"
#include "platform/headless/TreeDump.h"
#include "runtime/core/Debug.h"
#include "runtime/render/CairoHandles.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/services/FakeBarcodeScanner.h"
#include "runtime/services/FakeWebViewFactory.h"
#include "runtime/services/FileKeyValueStore.h"
#include "runtime/services/LocalFolders.h"
#include "runtime/services/ZipExpansionDelivery.h"
#include "runtime/text/Utf8.h"

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <ostream>

namespace headless {

namespace {

// A platform other than ios or android keeps SystemInfo's own architecture and system name; the
// screen size is set for all of them.
rt::SystemInfo systemFor(const HeadlessOptions& o) {
    rt::SystemInfo info;
    if (o.platform == "ios") {
        info.cpuArchitecture = "ARM";
        info.os = "iPhone OS 17.1";
    } else if (o.platform == "android") {
        info.cpuArchitecture = "ARM";
        info.os = "Android 13";
    }
    info.screenResolutionX = info.fullScreenWidth = o.screenWidth;
    info.screenResolutionY = info.fullScreenHeight = o.screenHeight;
    return info;
}

std::shared_ptr<rt::FakeWebView> shownWebView(const rt::FakeWebViewFactory& views) {
    const auto& made = views.created();
    // Searches from the newest view back, so with two live views that both have a viewport the
    // later one is taken. Disposed views and those without a viewport are passed over.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        if (!(*it)->isDisposed() && (*it)->viewport()) return *it;
    return nullptr;
}

} // namespace

HeadlessShell::HeadlessShell(HeadlessOptions options, std::ostream& out)
    : m_options(std::move(options)), m_out(out), m_services(rt::makeFakeServices(m_options.storageFolder)) {
    rt::setDebugSink([this](std::string_view line) {
        m_out << "trace: " << line << "\n";
        m_out.flush();
    });
    // A reference, so the replacements below land in m_services itself. They must be in place
    // before ShellCore is built on these services.
    rt::Services& s = m_services.services;
    auto folders = std::make_shared<rt::LocalFolders>(m_options.applicationFolder, m_options.storageFolder,
                                                      m_options.storageFolder / "Documents");
    s.folders = folders;
    s.stores = std::make_shared<rt::FileKeyValueStoreProvider>(m_options.storageFolder);
    s.settings = rt::Settings::load(m_options.applicationFolder);
    s.expansion =
        std::make_shared<rt::ZipExpansionDelivery>(s.settings.expansionArchive, m_options.storageFolder);
    m_services.systemInfo->set(systemFor(m_options));

    m_core = std::make_unique<shell::ShellCore>(m_clock, s, shell::SoundOutput::None);
}

// The sink captured this and writes to m_out, so it must be removed before the shell is gone.
HeadlessShell::~HeadlessShell() { rt::setDebugSink(nullptr); }

rt::Rectangle HeadlessShell::visibleArea() const {
    return shell::visibleStageArea(m_options.screenWidth, m_options.screenHeight);
}

void HeadlessShell::settle() {
    m_clock.advance(0);
    const auto& opened = m_services.urlOpener->opened();
    // m_reportedOpens outlives the call and counts the URLs already printed, so each is reported
    // once, however often settle runs.
    for (; m_reportedOpens < opened.size(); ++m_reportedOpens)
        m_out << "open url=" << opened[m_reportedOpens] << "\n";
    m_out.flush();
}

cairo_surface_t* HeadlessShell::draw() {
    rt::Rectangle area = visibleArea();
    int w = static_cast<int>(std::lround(area.width)), h = static_cast<int>(std::lround(area.height));
    // Shifts the stage so that the visible area's top left corner falls on pixel 0,0: with area.x
    // at -100, stage x -100 is drawn in column 0.
    return m_frames.render(*m_core->stage(), w, h, rt::Matrix::translation(-area.x, -area.y));
}

bool HeadlessShell::screenshot(const std::string& path) {
    cairo_surface_t* surface = draw();
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // Cairo gives the stride in bytes, while the encoder gets it in 4-byte pixels: 7680 bytes a
    // row are 1920 pixels.
    auto png = rt::encodePng(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface)), w, h,
                             cairo_image_surface_get_stride(surface) / 4);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A path that cannot be opened leaves the stream failed, and so returns false just as an empty
    // encoding does.
    return !png.empty() && static_cast<bool>(file);
}

// Returns false only for an unknown key or a screenshot that failed; these leave before the final
// settle. A missing scanner or web view is just a debug line, and the script goes on.
bool HeadlessShell::execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
    case Kind::Wait:
        m_clock.advance(c.x);
        break;
    case Kind::Press:
        m_core->input().press(c.x, c.y);
        break;
    case Kind::Move:
        m_core->input().move(c.x, c.y);
        break;
    case Kind::Release:
        m_core->input().release(c.x, c.y);
        break;
    case Kind::Click:
        // The pointer is moved first, so the press comes from where the pointer already is.
        // Settling between press and release prints the URLs that the press opened before the
        // release is sent.
        m_core->input().move(c.x, c.y);
        m_core->input().press(c.x, c.y);
        settle();
        m_core->input().release(c.x, c.y);
        break;
    case Kind::Key: {
        auto key = keyByName(c.text);
        if (!key) {
            m_out << "error: line " << c.line << ": unknown key \"" << c.text << "\"\n";
            return false;
        }
        m_core->input().keyDown(key->keyCode, key->charCode);
        m_core->input().keyUp(key->keyCode, key->charCode);
        break;
    }
    case Kind::Type:
        for (char32_t cp : rt::utf8ToUtf32(c.text)) {
            // Typed characters carry key code 0 and only their character code, unlike the key
            // command, which sends both. Going by code point keeps a multi-byte character as one
            // key press.
            m_core->input().keyDown(0, cp);
            m_core->input().keyUp(0, cp);
        }
        break;
    case Kind::Invoke:
        m_services.invocations->invoke(c.text);
        break;
    case Kind::Qr: {
        // The capture service is offered the code first; the newest barcode scanner gets it only
        // if that one did not take it.
        bool taken = m_services.qrCapture->readCode(c.text);
        if (auto scanner = m_services.barcodeScanners->last(); !taken && scanner)
            taken = scanner->deliver(c.text);
        if (!taken) rt::debug("qr: no scanner is running");
        break;
    }
    case Kind::WebNavigate:
        if (auto view = shownWebView(*m_services.webViews))
            view->navigate(c.text);
        else
            rt::debug("web-navigate: no web view is shown");
        break;
    case Kind::Screenshot:
        if (!screenshot(c.text)) {
            m_out << "error: line " << c.line << ": cannot write " << c.text << "\n";
            return false;
        }
        break;
    case Kind::Draw:
        draw();
        m_out << "drawn\n";
        break;
    case Kind::Tree: {
        m_out << dumpTree(*m_core->stage());
        if (auto view = shownWebView(*m_services.webViews)) {
            // Safe to dereference, since shownWebView returns only views that have a viewport.
            rt::Rectangle v = *view->viewport();
            m_out << "webview url=" << view->location() << " viewport=" << formatNumber(v.x) << ","
                  << formatNumber(v.y) << "," << formatNumber(v.width) << "," << formatNumber(v.height)
                  << "\n";
        }
        break;
    }
    }
    settle();
    return true;
}

int HeadlessShell::run(const shell::ProgramStart& start, const std::vector<ScriptCommand>& script) {
    m_core->start(start);
    settle();
    for (const auto& c : script)
        if (!execute(c)) return 1;
    return 0;
}

} // namespace headless
