#pragma once
#include <string>
#include "gui/core/component.h"

namespace vostrel {

/// A modal "open file" dialog. Filter is "Description|*.ext[;*.ext2][|...]".
/// The chooser itself comes from the application that (through the owners)
/// owns the dialog.
class TOpenDialog : public TComponent {
public:
    /// A dialog owned by owner.
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}
    /// The filter: "Description
    /// *.ext[;*.ext2][
    /// ...]".
    std::string Filter;
    /// Where the chooser starts when it is an existing folder; otherwise the
    /// themes installed beside the program, or home. Never rewritten.
    std::string InitialDir;
    /// The chosen file's path after Execute returned true.
    std::string FileName;
    /// The chooser's title; empty gives "Open".
    std::string Title;
    /// Runs the dialog; true when the user confirmed a file, which is then in
    /// FileName. False when cancelled or when no chooser could be started.
    bool Execute();
};

}  // namespace vostrel
