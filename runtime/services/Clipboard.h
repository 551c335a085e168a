// The system clipboard: a bitmap (as PNG bytes with its size) or a text. The mathematics tools copy
// chart pictures here. The desktop one is GTK's (platform/gtk); MemoryClipboard serves tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct ClipboardBitmap {
    std::vector<std::uint8_t> png;
    int width{0};
    int height{0};
    bool operator==(const ClipboardBitmap&) const = default;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Each replaces the clipboard's contents; they return whether the system took them.
    virtual bool setBitmap(const ClipboardBitmap& bitmap) = 0;
    virtual bool setText(const std::string& text) = 0;
    virtual std::optional<ClipboardBitmap> bitmap() const = 0;
    virtual std::optional<std::string> text() const = 0;
    virtual void clear() = 0;
};

class MemoryClipboard : public Clipboard {
public:
    bool setBitmap(const ClipboardBitmap& bitmap) override {
        m_bitmap = bitmap;
        m_text.reset();
        ++m_writes;
        return true;
    }
    bool setText(const std::string& text) override {
        m_text = text;
        m_bitmap.reset();
        ++m_writes;
        return true;
    }
    std::optional<ClipboardBitmap> bitmap() const override { return m_bitmap; }
    std::optional<std::string> text() const override { return m_text; }
    void clear() override {
        m_bitmap.reset();
        m_text.reset();
    }
    int writes() const { return m_writes; }

private:
    std::optional<ClipboardBitmap> m_bitmap;
    std::optional<std::string> m_text;
    int m_writes{0};
};

} // namespace rt
