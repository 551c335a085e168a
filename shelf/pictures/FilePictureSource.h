// Pictures read from the application folder through the runtime's picture loader; loads of one file
// share its decoded copy.
#pragma once

#include "shelf/pictures/PictureSource.h"

#include "runtime/render/PictureLoader.h"

#include <filesystem>
#include <map>

namespace shelf {

class FilePictureSource : public PictureSource, public std::enable_shared_from_this<FilePictureSource> {
public:
    explicit FilePictureSource(std::filesystem::path applicationFolder)
        : m_applicationFolder(std::move(applicationFolder)) {}
    void load(const std::string& path, Done done) override;

private:
    std::filesystem::path m_applicationFolder;
    std::shared_ptr<rt::PictureCache> m_cache{std::make_shared<rt::PictureCache>()};
    // Each load has its own loader, kept until it completes, so several loads can be under way.
    std::map<std::uint64_t, std::shared_ptr<rt::PictureLoader>> m_pending;
    std::uint64_t m_next{0};
};

} // namespace shelf
