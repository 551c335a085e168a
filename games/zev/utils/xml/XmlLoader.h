// Reads an XML document: asynchronously from an address (a path relative to the application's
// folder, or a "file://" URL) with a completion event, or at once from a path of the file system.
// A failed read is logged as "can't load xml"; a failed read or parse signals "ioError" with `xml` empty.
#pragma once

#include "games/zev/utils/log/LoggerHelper.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Result.h"

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zev {

// An XML file read by the loader may be at most this large.
inline constexpr std::uint64_t kMaxXmlFileBytes = 16ull << 20;

class XmlLoader : public rt::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* IO_ERROR = "ioError";

    // Starts the load; the outcome arrives on a later turn. The loader must be kept until then.
    XmlLoader(const std::filesystem::path& applicationFolder, std::string address, LoggerHelper& log);
    ~XmlLoader() override;
    XmlLoader(const XmlLoader&) = delete;
    XmlLoader& operator=(const XmlLoader&) = delete;

    const std::string& address() const { return m_address; }
    // Empty until the load completes.
    const pugi::xml_document& xml() const { return m_xml; }

    static rt::Result<std::shared_ptr<pugi::xml_document>>
    loadXMLByNativePath(const std::filesystem::path& path);

private:
    void finish(const std::filesystem::path& file);

    std::string m_address;
    LoggerHelper& m_log;
    pugi::xml_document m_xml;
    std::uint64_t m_task{0};
};

} // namespace zev
