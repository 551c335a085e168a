// The file-save dialog as a native GTK file chooser; the bytes are written where the user chose.
#pragma once

#include "runtime/services/FileSaveDialog.h"

typedef struct _GtkWindow GtkWindow;

namespace gtkshell {

class GtkSaveDialog : public rt::FileSaveDialog {
public:
    explicit GtkSaveDialog(GtkWindow* parent) : m_parent(parent) {}
    void save(std::vector<std::uint8_t> bytes, std::string defaultName, Completion done) override;

private:
    GtkWindow* m_parent;
};

} // namespace gtkshell
