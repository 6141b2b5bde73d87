/*
 * Registers the main window class with its handlers, and joins the program's resources with the
 * title bar's into one store.
 */
#include "app/program_classes.h"

#include "app/main_form.h"
#include "gui/loader/class_def.h"
#include "titlebar/use_title_bar.h"

namespace vostrel {

void RegisterProgramClasses() {
    RegisterTitleBarClasses();
    TClassRegistry& r = ClassRegistry();
    // A repeat call stops here, so TfrmMain is defined only once.
    if (r.Find("TfrmMain")) return;
    ClassDef<TfrmMain>(r, "TfrmMain", "TForm", false)
        .Publish("FormCreate", &TfrmMain::FormCreate)
        .Publish("btn1Click", &TfrmMain::btn1Click)
        .Publish("btn3Click", &TfrmMain::btn3Click)
        .Publish("btn4Click", &TfrmMain::btn4Click)
        .Publish("btn5Click", &TfrmMain::btn5Click);
}

const TResourceStore& ProgramResources() {
    // The chain is built on the first call and returned by reference after that.
    static const TResourceChain chain{&ProgramOwnResources(), &TitleBarResources()};
    return chain;
}

}  // namespace vostrel
