#pragma once
#include <string>
#include "gui/core/fmx_object.h"

// A form's own theme: the name of a theme resource the form is drawn with
// while it is the form's StyleBook.
class TStyleBook : public TFmxObject {
public:
    explicit TStyleBook(TComponent* owner) : TFmxObject(owner) {}
    const std::string& Resource() const { return fResource; }
    void SetResource(const std::string& name) { fResource = name; }

private:
    std::string fResource;
};
