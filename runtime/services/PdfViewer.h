// The Android PDF-viewer extension: opens a local PDF file in a viewer of its own. Its notices
// (opened, closed, error) are not listened to by the host, so only open() is offered.
#pragma once

#include <string>
#include <vector>

namespace rt {

class PdfViewer {
public:
    virtual ~PdfViewer() = default;
    virtual bool supported() const = 0;
    // Opens the file that the "file://" URL names in a new viewer; false when nothing opened.
    virtual bool open(const std::string& fileUrl) = 0;
};

class UnsupportedPdfViewer : public PdfViewer {
public:
    bool supported() const override { return false; }
    bool open(const std::string& fileUrl) override;
};

class RecordingPdfViewer : public PdfViewer {
public:
    bool supported() const override { return true; }
    bool open(const std::string& fileUrl) override {
        m_opened.push_back(fileUrl);
        return true;
    }
    const std::vector<std::string>& opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

} // namespace rt
