#pragma once
#include <string>
#include "gui/core/component.h"

// A modal "open file" dialog. Filter is "Description|*.ext[|...]".
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}
    std::string Filter;
    std::string InitialDir;
    std::string FileName;
    // Runs the dialog; true when the user confirmed a file.
    bool Execute();
};
