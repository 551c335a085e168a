/*
 * Shows a save chooser without blocking and writes the file when the user answers. save() packs
 * the bytes and the completion on the heap for onResponse(), which writes, frees both and the
 * dialog, and posts the result, so the completion runs from the clock and not inside GTK's
 * handler.
 */
#include "platform/gtk/GtkSaveDialog.h"

#include "runtime/core/Clock.h"

#include <gtk/gtk.h>

#include <fstream>

namespace gtkshell {

namespace {

struct PendingSave {
    std::vector<std::uint8_t> bytes;
    rt::FileSaveDialog::Completion done;
};

void onResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
    auto* pending = static_cast<PendingSave*>(data);
    rt::SaveResult result;
    result.outcome = rt::SaveResult::Outcome::Cancelled;
    // Any other answer, such as closing the dialog, stays Cancelled and writes nothing.
    if (response == GTK_RESPONSE_ACCEPT) {
        gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
        result.path = name ? name : "";
        g_free(name);
        std::ofstream out(result.path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(pending->bytes.data()),
                  static_cast<std::streamsize>(pending->bytes.size()));
        // A stream that could not be opened tests false here too, so a bad path reports Failed.
        result.outcome = out ? rt::SaveResult::Outcome::Saved : rt::SaveResult::Outcome::Failed;
        if (!out) result.error = "cannot write " + result.path.string();
    }
    // Moved out first, because pending is deleted before the completion is posted.
    auto done = std::move(pending->done);
    delete pending;
    g_object_unref(dialog);
    // The posted call holds its own copies of both, as it outlives this handler. An empty
    // completion is allowed.
    if (done) rt::Clock::current().post([done, result] { done(result); });
}

} // namespace

void GtkSaveDialog::save(std::vector<std::uint8_t> bytes, std::string defaultName, Completion done) {
    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
        "Save picture", m_parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), defaultName.c_str());
    // Ownership of the pending save passes to the response handler, which runs exactly once.
    auto* pending = new PendingSave{std::move(bytes), std::move(done)};
    g_signal_connect(dialog, "response", G_CALLBACK(onResponse), pending);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

} // namespace gtkshell
