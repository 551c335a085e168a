/*
 * Puts images and text on the desktop's clipboard. Text is read back from the system, so it may
 * come from another program, while bitmap() answers from the copy kept here.
 */
#include "platform/gtk/GtkClipboardService.h"

#include <gtk/gtk.h>

namespace gtkshell {

namespace {
GtkClipboard* systemClipboard() { return gtk_clipboard_get(GDK_SELECTION_CLIPBOARD); }
} // namespace

bool GtkClipboardService::setBitmap(const rt::ClipboardBitmap& bitmap) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (!loader) return false;
    // Closing completes the decoding, so cut-off data fails there. A failure leaves the clipboard
    // and m_bitmap as they were.
    bool ok = gdk_pixbuf_loader_write(loader, bitmap.png.data(), bitmap.png.size(), nullptr) &&
              gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    if (pixbuf) {
        gtk_clipboard_set_image(systemClipboard(), pixbuf);
        gtk_clipboard_store(systemClipboard());
        m_bitmap = bitmap;
    }
    // The loader owns the pixbuf, so it is released after the clipboard has taken the image.
    g_object_unref(loader);
    return pixbuf != nullptr;
}

bool GtkClipboardService::setText(const std::string& text) {
    gtk_clipboard_set_text(systemClipboard(), text.c_str(), static_cast<gint>(text.size()));
    m_bitmap.reset();
    return true;
}

std::optional<std::string> GtkClipboardService::text() const {
    // Runs the main loop while waiting, so other handlers may run during this call.
    gchar* t = gtk_clipboard_wait_for_text(systemClipboard());
    if (!t) return std::nullopt;
    std::string s = t;
    g_free(t);
    return s;
}

void GtkClipboardService::clear() {
    gtk_clipboard_clear(systemClipboard());
    m_bitmap.reset();
}

} // namespace gtkshell
