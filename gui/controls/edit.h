#pragma once
#include <string>
#include "gui/controls/styled_control.h"

namespace vostrel {

// A one-line text field. It may hold buttons (a search button) as children.
class TEdit : public TStyledControl {
public:
    explicit TEdit(TComponent* owner) : TStyledControl(owner) {
        SetSize(100, 22);
        SetCursor(crIBeam);
    }
    const std::string& Text() const { return fText; }
    void SetText(const std::string& t) { ChangeLook(fText, t); }
    void Paint(TCanvas& canvas) override;

private:
    std::string fText;
};

}  // namespace vostrel
