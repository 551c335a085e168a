// Hands a URL to the system: the browser for web links, the system's handler for files.
#pragma once

#include <string>
#include <vector>

namespace rt {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Returns whether the URL was handed off (not whether anything opened it in the end).
    virtual bool open(const std::string& url) = 0;
};

class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override {
        m_opened.push_back(url);
        return m_result;
    }
    const std::vector<std::string>& opened() const { return m_opened; }
    void setResult(bool result) { m_result = result; }

private:
    std::vector<std::string> m_opened;
    bool m_result{true};
};

} // namespace rt
