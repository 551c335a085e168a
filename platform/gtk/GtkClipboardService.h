// The system clipboard through GTK: bitmaps as images, texts as text.
#pragma once

#include "runtime/services/Clipboard.h"

namespace gtkshell {

class GtkClipboardService : public rt::Clipboard {
public:
    bool setBitmap(const rt::ClipboardBitmap& bitmap) override;
    bool setText(const std::string& text) override;
    std::optional<rt::ClipboardBitmap> bitmap() const override { return m_bitmap; }
    std::optional<std::string> text() const override;
    void clear() override;

private:
    std::optional<rt::ClipboardBitmap> m_bitmap; // what this program put there last
};

} // namespace gtkshell
