// A window with a labelled text field and nothing else, for the screen
// reader test: the shipped windows show no entry. The label names the
// field (FocusControl) and the field has the keyboard.
#include "app/program_classes.h"
#include "gui/controls/edit.h"
#include "gui/controls/label.h"
#include "gui/form/application.h"
#include "gui/form/form.h"
#include "gui/platform/atk/accessibility.h"
#include "gui/platform/sdl/sdl_platform.h"

using namespace vostrel;

int main() {
    TSdlPlatform platform;
    TApplication app(platform);
    app.SetTitle("Entry host");
    RegisterProgramClasses();
    app.SetResources(ProgramResources());
    auto* form = new TForm(&app);
    app.SetMainForm(form);
    form->SetCaption("登记表");
    form->SetClientSize(360, 120);
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetText("姓名");
    label->SetBounds(20, 40, 50, 24);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(80, 36, 240, 30);
    label->SetFocusControl(edit);
    form->Show();
    form->SetFocused(edit);
    TAccessibility accessibility(app);
    app.Run();
    return 0;
}
