/*
 * Runs a file chooser for the dialog: it finds the owning application, builds a request from the
 * dialog's settings, and stores the chosen path in FileName.
 */
#include "gui/form/open_dialog.h"

#include "gui/form/application.h"
#include "gui/form/file_chooser.h"
#include "gui/form/form.h"

namespace vostrel {

bool TOpenDialog::Execute() {
    TApplication* app = nullptr;
    TForm* form = nullptr;
    // The walk stops at the first application owner, and the nearest form met on the way becomes
    // the chooser's parent window.
    for (TComponent* c = Owner(); c && !app; c = c->Owner()) {
        if (!form) form = dynamic_cast<TForm*>(c);
        app = dynamic_cast<TApplication*>(c);
    }
    IFileChooser* chooser = app ? app->FileChooser() : nullptr;
    if (!chooser) return false;

    TOpenFileRequest request;
    request.Title = Title.empty() ? "Open" : Title;
    request.Filters = ParseFileFilter(Filter);
    request.StartDir = ResolveStartDir(InitialDir, ProgramDir(), HomeDir());
    if (form) request.ParentWindow = app->Platform().NativeWindowId(*form);

    std::optional<std::string> chosen = chooser->ChooseFile(*app, request);
    if (!chosen) return false;
    FileName = std::move(*chosen);
    return true;
}

}  // namespace vostrel
