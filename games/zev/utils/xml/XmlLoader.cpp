/*
 * Loads XML files in two ways. The constructor posts a task to the clock, and finish() later
 * reads, parses and signals COMPLETE or IO_ERROR, which leaves the caller time to add listeners.
 * loadXMLByNativePath() does the same reading and parsing at once, but reports failure only
 * through its result, without events or log entries.
 */
#include "games/zev/utils/xml/XmlLoader.h"

#include "games/zev/utils/xml/XMLUtil.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Debug.h"
#include "runtime/core/FileRead.h"

namespace fs = std::filesystem;

namespace zev {

namespace {
constexpr std::string_view FILE_SCHEME = "file://";

fs::path fileOf(const fs::path& applicationFolder, const std::string& address) {
    if (address.rfind(FILE_SCHEME, 0) == 0) return fs::path(address.substr(FILE_SCHEME.size()));
    return applicationFolder / address;
}
} // namespace

XmlLoader::XmlLoader(const fs::path& applicationFolder, std::string address, LoggerHelper& log)
    : m_address(std::move(address)), m_log(log) {
    // Uses m_address because the parameter has already been moved from.
    fs::path file = fileOf(applicationFolder, m_address);
    m_task = rt::Clock::current().post([this, file] {
        // Zero means no load is pending, so the destructor will not cancel a task that has already
        // run.
        m_task = 0;
        finish(file);
    });
}

XmlLoader::~XmlLoader() {
    // The posted task captures this and must not run after destruction. The clock may already be
    // gone by then, hence the check.
    if (m_task != 0 && rt::Clock::installed()) rt::Clock::current().cancel(m_task);
}

void XmlLoader::finish(const fs::path& file) {
    auto text = rt::readTextFileCapped(file, kMaxXmlFileBytes);
    if (!text) {
        rt::debug("cant load file! " + rt::quoted(m_address));
        m_log.writeErrorLog(std::nullopt, std::nullopt, std::string("can't load xml"));
        dispatchEvent(rt::Event(IO_ERROR));
        return;
    }
    // Parsed into a local document first, so a failed parse leaves m_xml empty.
    pugi::xml_document parsed;
    auto result = XMLUtil::parse(parsed, *text);
    if (!result) {
        rt::debug("XmlLoader: " + rt::quoted(m_address) + " does not parse: " + result.description());
        dispatchEvent(rt::Event(IO_ERROR));
        return;
    }
    // Filled before the event goes out, so a COMPLETE listener can read xml() straight away.
    m_xml.reset(parsed);
    dispatchEvent(rt::Event(COMPLETE));
}

rt::Result<std::shared_ptr<pugi::xml_document>> XmlLoader::loadXMLByNativePath(const fs::path& path) {
    auto text = rt::readTextFileCapped(path, kMaxXmlFileBytes);
    if (!text) return rt::fail(text.error());
    auto document = std::make_shared<pugi::xml_document>();
    auto result = XMLUtil::parse(*document, *text);
    if (!result) return rt::fail(path.string() + " does not parse: " + result.description());
    return document;
}

} // namespace zev
